/*
 * One Mersenne Twister, seeded once from std::random_device on its first use, feeds every draw;
 * ZufallSaat reseeds it so that sequences repeat.
 */
#include "platform/Zufall.h"

#include <random>

static std::mt19937 &quelle()
{
    static std::mt19937 q(std::random_device{}());
    return q;
}

void ZufallSaat(quint32 saat)
{
    quelle().seed(saat);
}

int ZufallZahl(int n)
{
    if (n <= 0)
        return 0;
    return std::uniform_int_distribution<int>(0, n - 1)(quelle());
}

double ZufallReal()
{
    return std::uniform_real_distribution<double>(0.0, 1.0)(quelle());
}

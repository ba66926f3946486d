// The one random source of the program; seedable so that tests are repeatable.
#pragma once

#include <QtGlobal>

void ZufallSaat(quint32 saat);
// Uniform integer in 0..n-1 (0 for n <= 0).
int ZufallZahl(int n);
// Uniform real in [0, 1).
double ZufallReal();

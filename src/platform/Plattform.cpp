#include "platform/Plattform.h"

#include "platform/Steuerelemente.h"

#include <QApplication>
#include <QFont>

static void ressourcenLaden()
{
    Q_INIT_RESOURCE(bilder);
}

void PlattformStarten()
{
    ressourcenLaden();
    // The program asks for "Comic Sans MS" everywhere; Comic Neue is the open face that stands in.
    QFont::insertSubstitutions(QStringLiteral("Comic Sans MS"), {QStringLiteral("Comic Neue"), QStringLiteral("DejaVu Sans")});
    QApplication::setFont(SchriftPixel(13));
    QApplication::setApplicationName(QStringLiteral("pythagoras"));
}

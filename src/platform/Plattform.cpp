#include "platform/Plattform.h"

#include "platform/Steuerelemente.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>
#include <QShortcutEvent>

#include <cstdio>
#include <malloc.h>

static void ressourcenLaden()
{
    Q_INIT_RESOURCE(bilder);
}

void RessourcenLaden()
{
    static const bool geladen = [] {
        ressourcenLaden();
        return true;
    }();
    (void)geladen;
}

namespace {

// Alt and a button's mnemonic press the button at once, as a click does. Qt would show the
// button pressed and click it 100 ms later from a timer of its own: outside the program's clock,
// and also when the button can no longer be pressed by then (disabled while a step draws, hidden
// at the last step, its window closed).
class TMnemonicSofort : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *o, QEvent *e) override
    {
        if (e->type() != QEvent::Shortcut)
            return false;
        auto *knopf = qobject_cast<QAbstractButton *>(o);
        auto *s = static_cast<QShortcutEvent *>(e);
        if (!knopf || s->isAmbiguous())
            return false; // an ambiguous mnemonic moves the focus between its buttons, as usual
        if (s->key() != knopf->shortcut() && s->key() != QKeySequence::mnemonic(knopf->text()))
            return false;
        if (knopf->isVisible() && knopf->isEnabled())
            knopf->click();
        return true;
    }
};

// The faces of the packages the program depends on, at their places in the Debian packages: the
// stand-ins for "Comic Sans MS" first, then DejaVu Sans for signs they lack.
const char *const ErsatzSchriften[] = {
    "/usr/share/fonts/opentype/comic-neue/ComicNeue-Regular.otf",
    "/usr/share/fonts/opentype/comic-neue/ComicNeue-Bold.otf",
    "/usr/share/fonts/opentype/comic-neue/ComicNeue-Italic.otf",
    "/usr/share/fonts/opentype/comic-neue/ComicNeue-BoldItalic.otf",
    "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
    "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf",
    "/usr/share/fonts/truetype/dejavu/DejaVuSans-Oblique.ttf",
    "/usr/share/fonts/truetype/dejavu/DejaVuSans-BoldOblique.ttf",
};

} // namespace

bool SchriftVorhanden()
{
    // Without any face, Qt resolves every font to a stand-in without a family that draws boxes.
    return !QFontInfo(QFont(QStringLiteral("Comic Sans MS"))).family().isEmpty();
}

bool SchriftenSicherstellen()
{
    if (SchriftVorhanden())
        return true;
    for (const char *datei : ErsatzSchriften)
        if (QFile::exists(QString::fromLatin1(datei)))
            QFontDatabase::addApplicationFont(QString::fromLatin1(datei));
    if (SchriftVorhanden())
        return true;
    static bool gemeldet = false;
    if (!gemeldet) {
        gemeldet = true;
        std::fprintf(stderr, "pythagoras: no usable font found: install fonts-comic-neue and fonts-dejavu-core\n");
        std::fflush(stderr);
    }
    return false;
}

void PlattformStarten(bool schriftenPruefen)
{
    // Pictures of a window (its canvas at fineness k, the averaged image, the window buffer) are
    // megabytes each and are given back whenever the window is hidden. By default the C library
    // raises its threshold for memory of its own mapping to the size of every such block freed, so
    // later pictures of that size come from the heap, where the space of freed ones stays with the
    // process: visiting windows then made it grow by about 2.7 MB per window. A fixed threshold
    // keeps every block above 256 KiB in its own mapping, returned to the system when freed.
    mallopt(M_MMAP_THRESHOLD, 256 * 1024);
    RessourcenLaden();
    static bool mnemonics = false;
    if (!mnemonics) {
        mnemonics = true;
        qApp->installEventFilter(new TMnemonicSofort(qApp));
    }
    // The program asks for "Comic Sans MS" everywhere; Comic Neue is the open face that stands in.
    QFont::insertSubstitutions(QStringLiteral("Comic Sans MS"), {QStringLiteral("Comic Neue"), QStringLiteral("DejaVu Sans")});
    if (schriftenPruefen)
        SchriftenSicherstellen();
    QApplication::setFont(SchriftPixel(13));
    QApplication::setApplicationName(QStringLiteral("pythagoras"));
}

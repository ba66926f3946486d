#include "platform/Plattform.h"

#include "platform/Steuerelemente.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFont>
#include <QShortcutEvent>

static void ressourcenLaden()
{
    Q_INIT_RESOURCE(bilder);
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

} // namespace

void PlattformStarten()
{
    ressourcenLaden();
    static bool mnemonics = false;
    if (!mnemonics) {
        mnemonics = true;
        qApp->installEventFilter(new TMnemonicSofort(qApp));
    }
    // The program asks for "Comic Sans MS" everywhere; Comic Neue is the open face that stands in.
    QFont::insertSubstitutions(QStringLiteral("Comic Sans MS"), {QStringLiteral("Comic Neue"), QStringLiteral("DejaVu Sans")});
    QApplication::setFont(SchriftPixel(13));
    QApplication::setApplicationName(QStringLiteral("pythagoras"));
}

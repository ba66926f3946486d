/*
 * Routes the key presses of a window through an application-wide event filter to a handler, turns
 * the classroom step keys into button clicks, and sets the names that screen readers say. A
 * dynamic property marks the widgets named by Benennen, so that PanelsNachCaptionBenennen, which
 * names panels after their captions with SprechText, leaves them alone.
 */
#include "platform/Zugang.h"

#include "platform/Steuerelemente.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

namespace {
// Dynamic property set on a widget by Benennen; its presence is what makes a name fixed.
const char *const NameFest = "pythNameFest";
}

TFensterTasten::TFensterTasten(QWidget *f, std::function<bool(QKeyEvent *, QWidget *)> h)
    : QObject(f), fenster(f), handler(std::move(h))
{
    // Parented to the window, so it is deleted with it; filtering on the application lets it see a
    // key press before the focused control does.
    qApp->installEventFilter(this);
}

bool TFensterTasten::eventFilter(QObject *o, QEvent *e)
{
    if (e->type() != QEvent::KeyPress || !o->isWidgetType() || !fenster->isVisible())
        return false;
    auto *w = static_cast<QWidget *>(o);
    // The target is either the window itself or a widget inside it, so key presses for other
    // windows go on untouched.
    if (w != fenster && !fenster->isAncestorOf(w))
        return false;
    return handler(static_cast<QKeyEvent *>(e), w);
}

void Benennen(QWidget *w, const QString &name)
{
    w->setProperty(NameFest, true);
    if (w->accessibleName() != name)
        w->setAccessibleName(name);
}

QString SprechText(const QString &caption)
{
    QString t;
    t.reserve(caption.size());
    for (int i = 0; i < caption.size(); ++i) {
        // "&&" is a literal ampersand, a single "&" marks the accelerator.
        if (caption[i] == QLatin1Char('&')) {
            // Example: "Zu&rück && weiter" gives "Zurück & weiter"; a lone "&" at the end is
            // dropped.
            if (i + 1 < caption.size() && caption[i + 1] == QLatin1Char('&'))
                t += caption[++i];
            continue;
        }
        t += caption[i];
    }
    return t.simplified();
}

void PanelsNachCaptionBenennen(QWidget *fenster)
{
    for (TPanel *p : fenster->findChildren<TPanel *>()) {
        if (p->property(NameFest).toBool())
            continue;
        const QString name = SprechText(p->Caption());
        if (!name.isEmpty() && p->accessibleName() != name)
            p->setAccessibleName(name);
    }
}

bool SchrittTaste(const QKeyEvent *e, const TSchrittTasten &t)
{
    // KeypadModifier alone is still accepted because arrow, page and Home/End keys on the numeric
    // keypad carry it.
    if (e->modifiers() != Qt::NoModifier && e->modifiers() != Qt::KeypadModifier)
        return false;
    auto druecken = [](QAbstractButton *b) {
        if (b && b->isVisible() && b->isEnabled())
            b->click();
    };
    switch (e->key()) {
    case Qt::Key_PageDown:
    case Qt::Key_Right:
    case Qt::Key_Space:
        druecken(t.Weiter);
        return true;
    case Qt::Key_PageUp:
    case Qt::Key_Left:
        druecken(t.Zurueck);
        return true;
    case Qt::Key_Home:
        druecken(t.Beginn);
        return true;
    case Qt::Key_End:
        // With no Ende routine, End returns false, so the key goes on to the focused control.
        if (!t.Ende)
            return false;
        t.Ende();
        return true;
    case Qt::Key_P:
        druecken(t.Pause);
        return true;
    default:
        return false;
    }
}

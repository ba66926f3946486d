// Keyboard and screen reader access: keys that act wherever the focus is in a window, and the
// accessible names of its controls.
#pragma once

#include <QObject>
#include <QString>
#include <functional>

class QAbstractButton;
class QKeyEvent;
class QWidget;

// Sees every key press meant for a window (the window itself or any control in it) before the
// control with the focus does; the handler gets the key and the control it was meant for (the
// focused one). It returns whether it used the key; a used key never
// reaches the control, so a focused button is not pressed as well. Keys meant for other windows,
// and all keys while the window is hidden, pass untouched. Lives as long as the window.
class TFensterTasten : public QObject {
    Q_OBJECT
public:
    TFensterTasten(QWidget *fenster, std::function<bool(QKeyEvent *, QWidget *)> handler);

protected:
    bool eventFilter(QObject *o, QEvent *e) override;

private:
    QWidget *fenster;
    std::function<bool(QKeyEvent *, QWidget *)> handler;
};

// The classroom keys of a window that plays steps, without modifiers: PageDown, Right and Space
// the next step, PageUp and Left the step back, Home the beginning, End the last step (where the
// window has it), P pause. A key presses its button the way a click would, where a click is
// possible. Returns whether the key is one of them, also when its button could not be pressed.
struct TSchrittTasten {
    QAbstractButton *Weiter = nullptr, *Zurueck = nullptr, *Beginn = nullptr, *Pause = nullptr;
    std::function<void()> Ende; // empty: End is not a key of the window
};
bool SchrittTaste(const QKeyEvent *e, const TSchrittTasten &t);

// Gives a control the name a screen reader says for it. Such a name is kept by
// PanelsNachCaptionBenennen.
void Benennen(QWidget *w, const QString &name);
// A caption as a screen reader should say it: accelerator marks removed, runs of blanks merged.
QString SprechText(const QString &caption);
// Names every panel (TPanel) in the window after its caption, unless Benennen named it.
// Panels without a caption keep the name they have.
void PanelsNachCaptionBenennen(QWidget *fenster);

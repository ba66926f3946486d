#include "platform/Programmfenster.h"

#include "platform/Steuerelemente.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCloseEvent>
#include <QCursor>
#include <QGuiApplication>
#include <QScreen>
#include <QWindowStateChangeEvent>
#include <QVBoxLayout>

namespace {
TProgrammFenster *aktiv = nullptr;
}

TProgrammFenster::TProgrammFenster()
    : QWidget(nullptr, Qt::Window), rollen(new QScrollArea(this)), stapel(new QStackedWidget),
      groesseTimer(new QTimer(this))
{
    // A new size is taken once it has settled (a user dragging the border sends many).
    groesseTimer->setSingleShot(true);
    groesseTimer->setInterval(200);
    connect(groesseTimer, &QTimer::timeout, this, [this] {
        if (BeiNeuerGroesse)
            BeiNeuerGroesse(LayoutGroesse());
    });
    // The pages are laid out for at least MinBreite x MinHoehe; a window that a small screen
    // keeps smaller shows scroll bars for the rest (and scrolls to a control that takes the
    // focus). Otherwise the page fills the window and no bar shows.
    stapel->setMinimumSize(MinBreite, MinHoehe);
    rollen->setWidget(stapel);
    rollen->setWidgetResizable(true);
    rollen->setFrameShape(QFrame::NoFrame);
    rollen->setFocusPolicy(Qt::NoFocus);
    auto *l = new QVBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    l->addWidget(rollen);
    kleinsteGroesseSetzen();
    setWindowTitle(QStringLiteral("Satz des Pythagoras"));
    aktiv = this;
}

TProgrammFenster::~TProgrammFenster()
{
    if (aktiv == this)
        aktiv = nullptr;
}

TProgrammFenster *TProgrammFenster::Aktiv()
{
    return aktiv;
}

void TProgrammFenster::SeiteAufnehmen(TForm *seite)
{
    THostArbeit a;
    seite->hide();
    stapel->addWidget(seite);
    // The first page of an empty stack becomes its current page and is shown at once, still
    // without its controls (a page joins from the base of its constructor). Controls made after
    // that stay hidden for good: the start page, built anew for another size, came up blank. The
    // page is shown when it is asked for.
    seite->hide();
    seite->installEventFilter(this);
}

TForm *TProgrammFenster::AktuelleSeite() const
{
    return qobject_cast<TForm *>(stapel->currentWidget());
}

void TProgrammFenster::SeiteZeigen(TForm *seite, bool aufdecken)
{
    THostArbeit a;
    if (stapel->indexOf(seite) < 0)
        SeiteAufnehmen(seite);
    seite->AufdeckenMerken(aufdecken);
    // The page that was current is hidden by the stack (its runs end) when the new one shows.
    stapel->setCurrentWidget(seite);
    seite->setVisible(true);
    // The keyboard goes to the page shown. The stack hands the focus on from the page before;
    // where that page had it no more (it was deleted, as when every page is built anew for
    // another size) the first control of the page's focus chain takes it, so that keys work.
    QWidget *fokus = QApplication::focusWidget() ? QApplication::focusWidget() : focusWidget();
    if (!fokus || !seite->isAncestorOf(fokus)) {
        QWidget *w = seite->nextInFocusChain();
        while (w && w != seite && !(seite->isAncestorOf(w) && w->isVisibleTo(seite) && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus)))
            w = w->nextInFocusChain();
        (w && w != seite ? w : static_cast<QWidget *>(seite))->setFocus(Qt::OtherFocusReason);
    }
    titelUebernehmen();
    if (!isVisible())
        Oeffnen();
    activateWindow();
}

void TProgrammFenster::SeiteVerborgen(TForm *seite)
{
    if (stapel->currentWidget() != seite)
        return;
    TForm *darunter = seite->Vorgaenger;
    if (darunter && darunter != seite)
        SeiteZeigen(darunter, true);
}

QRect TProgrammFenster::NormaleLage(const QRect &arbeitsflaeche)
{
    const QSize flaeche = arbeitsflaeche.size();
    QSize g = (flaeche * 3) / 4;
    g = g.expandedTo(QSize(MinBreite, MinHoehe)).boundedTo(flaeche);
    QRect r(QPoint(0, 0), g);
    r.moveCenter(arbeitsflaeche.center());
    return r;
}

void TProgrammFenster::kleinsteGroesseSetzen()
{
    QSize kleinste(MinBreite, MinHoehe);
    if (QScreen *s = screen()) {
        // Where the work area cannot hold the smallest window with its frame (whose size is not
        // known before the window is shown), the window may shrink to half of it and scrolls.
        const QSize flaeche = s->availableGeometry().size();
        if (flaeche.width() < MinBreite + 64 || flaeche.height() < MinHoehe + 64)
            kleinste = kleinste.boundedTo(flaeche / 2);
    }
    setMinimumSize(kleinste);
}

void TProgrammFenster::Oeffnen()
{
    QScreen *s = QGuiApplication::screenAt(QCursor::pos());
    if (!s)
        s = QGuiApplication::primaryScreen();
    if (s) {
        setScreen(s);
        kleinsteGroesseSetzen();
        // The whole work area, also where no window manager maximises the window. Un-maximised,
        // the window takes its normal place (changeEvent).
        setGeometry(s->availableGeometry());
    }
    setWindowState(windowState() | Qt::WindowMaximized);
    show();
}

QSize TProgrammFenster::LayoutGroesse() const
{
    if (windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)) {
        if (QScreen *s = screen())
            return s->geometry().size().expandedTo(QSize(MinBreite, MinHoehe));
    }
    return size().expandedTo(QSize(MinBreite, MinHoehe));
}

void TProgrammFenster::resizeEvent(QResizeEvent *e)
{
    QWidget::resizeEvent(e);
    groesseTimer->start();
}

void TProgrammFenster::changeEvent(QEvent *e)
{
    QWidget::changeEvent(e);
    if (e->type() != QEvent::WindowStateChange)
        return;
    groesseTimer->start();
    const Qt::WindowStates vorher = static_cast<QWindowStateChangeEvent *>(e)->oldState();
    const Qt::WindowStates gross = Qt::WindowMaximized | Qt::WindowFullScreen;
    if ((vorher & gross) && !(windowState() & (gross | Qt::WindowMinimized))) {
        // Un-maximised: a window manager gives back the place the window was mapped with, the
        // whole work area, and its frame then reaches past the screen. The window takes three
        // quarters of the work area instead, unless it already has a place that fits.
        QTimer::singleShot(0, this, [this] {
            QScreen *s = screen();
            if (!s || (windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen | Qt::WindowMinimized)))
                return;
            const QRect flaeche = s->availableGeometry();
            if (size().width() >= flaeche.width() || size().height() >= flaeche.height() || !flaeche.contains(frameGeometry()))
                setGeometry(NormaleLage(flaeche));
        });
    }
}

void TProgrammFenster::titelUebernehmen()
{
    if (QWidget *s = stapel->currentWidget())
        setWindowTitle(s->windowTitle());
}

bool TProgrammFenster::eventFilter(QObject *o, QEvent *e)
{
    if (e->type() == QEvent::WindowTitleChange && o == stapel->currentWidget())
        titelUebernehmen();
    return QWidget::eventFilter(o, e);
}

void TProgrammFenster::closeEvent(QCloseEvent *e)
{
    TForm *s = AktuelleSeite();
    if (s && s->Vorgaenger && s->Vorgaenger != s) {
        // Back to the page beneath, as Escape does; the program goes on.
        e->ignore();
        if (s->AbbruchButton && s->AbbruchButton->isVisible() && s->AbbruchButton->isEnabled())
            s->AbbruchButton->click();
        else
            s->close();
        return;
    }
    // The first page: closing it ends the program.
    if (s)
        s->close();
    e->accept();
}

#include "platform/Programmfenster.h"

#include "platform/Steuerelemente.h"

#include <QAbstractButton>
#include <QCloseEvent>
#include <QCursor>
#include <QGuiApplication>
#include <QScreen>
#include <QVBoxLayout>

namespace {
TProgrammFenster *aktiv = nullptr;
}

TProgrammFenster::TProgrammFenster()
    : QWidget(nullptr, Qt::Window), stapel(new QStackedWidget(this)), groesseTimer(new QTimer(this))
{
    // A new size is taken once it has settled (a user dragging the border sends many).
    groesseTimer->setSingleShot(true);
    groesseTimer->setInterval(200);
    connect(groesseTimer, &QTimer::timeout, this, [this] {
        if (BeiNeuerGroesse)
            BeiNeuerGroesse(LayoutGroesse());
    });
    auto *l = new QVBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    l->addWidget(stapel);
    setMinimumSize(MinBreite, MinHoehe);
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

void TProgrammFenster::Oeffnen()
{
    QScreen *s = QGuiApplication::screenAt(QCursor::pos());
    if (!s)
        s = QGuiApplication::primaryScreen();
    if (s)
        setGeometry(s->availableGeometry());
    setWindowState(windowState() | Qt::WindowMaximized);
    show();
}

QSize TProgrammFenster::LayoutGroesse() const
{
    if (windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)) {
        if (QScreen *s = screen())
            return s->geometry().size();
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
    if (e->type() == QEvent::WindowStateChange)
        groesseTimer->start();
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

// The program's one top-level window. Every form (start window, menu, information, proofs,
// explorations) is a page of it: showing a form makes its page current, closing it shows the
// page beneath again. The window title is the current page's caption. Closing the window from
// the window manager does what the current page's back button does; on the first page (which
// has no page beneath) it closes that page, which ends the program.
#pragma once

#include <QScrollArea>
#include <QStackedWidget>
#include <QTimer>
#include <functional>
#include <QWidget>

class TForm;

class TProgrammFenster : public QWidget {
    Q_OBJECT
public:
    TProgrammFenster();
    ~TProgrammFenster() override;

    // The window while one exists (forms created meanwhile become its pages), or nullptr: then
    // every form is a top-level window of its own (tests of single windows).
    static TProgrammFenster *Aktiv();

    // Adds a form as a hidden page.
    void SeiteAufnehmen(TForm *seite);
    // Makes the form the current page. With aufdecken the page comes back from beneath a page
    // that closed: it is told so (Aufgedeckt) instead of being activated anew.
    void SeiteZeigen(TForm *seite, bool aufdecken = false);
    // The page was hidden: the page beneath it becomes current again.
    void SeiteVerborgen(TForm *seite);
    TForm *AktuelleSeite() const;

    // Opens maximised on the screen that holds the pointer. Un-maximised, the window takes three
    // quarters of the screen's work area, centred, so that it fits with its frame.
    void Oeffnen();
    // The un-maximised place for a work area: three quarters of it, centred, at least the
    // smallest size where the work area has room for it, never larger than the work area.
    static QRect NormaleLage(const QRect &arbeitsflaeche);

    // The smallest size at which every page still shows all its controls: the proof menu needs
    // about 990 x 700 (its buttons take the widest caption), a proof column 618 in height. On a
    // smaller screen the window fits the screen and the page scrolls.
    static constexpr int MinBreite = 1000, MinHoehe = 700;

    // The size the pages should be laid out for: the screen's size while the window is maximised
    // or full screen (as at start), otherwise the window's own inner size.
    QSize LayoutGroesse() const;
    // Called (once the size has settled) when LayoutGroesse changed: the pages are laid out anew.
    std::function<void(QSize)> BeiNeuerGroesse;

protected:
    void closeEvent(QCloseEvent *e) override;
    void resizeEvent(QResizeEvent *e) override;
    void changeEvent(QEvent *e) override;
    bool eventFilter(QObject *o, QEvent *e) override;

private:
    QScrollArea *rollen;
    QStackedWidget *stapel;
    // The window's smallest size: MinBreite x MinHoehe, or the work area where that is smaller.
    void kleinsteGroesseSetzen();
    QTimer *groesseTimer;
    void titelUebernehmen();
};

/*
 * Shows an information window with three text pages in German or English (the theorem's history,
 * the ideas used in the proofs, notes on the program) and a pop-up panel with a sculpture picture
 * and its caption. The constructor creates every widget and then FormCreate sizes and places them
 * from BildBreite and BildHoehe and connects the handlers. InfoSeite picks the page and Deutsch
 * the language. SchreibeDeutschEnglisch rewrites all captions and texts from them and records what
 * it showed, and event compares that record on activation to redraw after changes made elsewhere.
 * Each page is built as seitenAnfang, then headings and paragraphs, then seitenEnde.
 */
#include "windows/UnitInformation.h"

#include <QEvent>
#include <QFontMetrics>
#include <QTextBlock>
#include <QTextCursor>

TFormInformation *FormInformation = nullptr;

namespace {

// Creates a panel as a child of eltern with the given inner and outer bevel and bevel width, so
// each panel is made in a single call.
TPanel *neuesPanel(QWidget *eltern, TBevel innen, TBevel aussen, int breite)
{
    auto *p = new TPanel(eltern);
    p->SetzeBevel(innen, aussen, breite);
    return p;
}

const TColor gruenlich = 0xA7FAA5;
const TColor ueberschriftFarbe = 0x1010C2;
// The address of the collection of proofs named on the program page.
const QString sammlung = QStringLiteral("https://beweise.example.org/pythagoras");

// Takes a qint64 and returns the square as text; for 8161 it gives "66601921".
QString quadrat(qint64 n)
{
    return QString::number(n * n);
}

} // namespace

// The global pointer is set first, before any widget exists. Widgets are created before FormCreate
// runs, because FormCreate reads and places every one of them. Among siblings, a widget created
// later lies above one created earlier unless raise changes that.
TFormInformation::TFormInformation()
{
    FormInformation = this;
    PanelTitel = neuesPanel(this, TBevel::Gesenkt, TBevel::Erhoben, 3);
    PanelInfo = neuesPanel(this, TBevel::Gesenkt, TBevel::Erhoben, 2);
    RichEditInfo = new TRichEdit(PanelInfo);
    PanelButtons = neuesPanel(this, TBevel::Keine, TBevel::Erhoben, 1);
    PanelPythagoras = neuesPanel(PanelButtons, TBevel::Gesenkt, TBevel::Erhoben, 1);
    Image2 = new TBild(PanelPythagoras);
    // TInfoKnoepfe builds the three page buttons with their two caption rows and calls
    // BitBtnInfoClick with the page number of the clicked button; the lines below only give its
    // buttons and rows the names the rest of this class uses.
    Info = std::make_unique<TInfoKnoepfe>(PanelButtons, this, [this](int seite) { BitBtnInfoClick(seite); });
    BitBtnInfoSatz = Info->Knopf[0];
    BitBtnInfoBeweis = Info->Knopf[1];
    BitBtnInfoProgramm = Info->Knopf[2];
    PanelInfoSatz1 = Info->Zeile[0][0];
    PanelInfoSatz2 = Info->Zeile[0][1];
    PanelInfoBeweis1 = Info->Zeile[1][0];
    PanelInfoBeweis2 = Info->Zeile[1][1];
    PanelInfoProgramm1 = Info->Zeile[2][0];
    PanelInfoProgramm2 = Info->Zeile[2][1];
    // These two buttons are never shown; they only hold the open-book and closed-book glyphs that
    // Initial copies onto the page buttons.
    BitBtnBuchOffen = new TBitBtn(this);
    BitBtnBuchZu = new TBitBtn(this);
    BitBtnZurueck = new TBitBtn(this);
    PanelSprache = neuesPanel(this, TBevel::Keine, TBevel::Erhoben, 1);
    Flaggen = new TSprachFlaggen(PanelSprache);
    ImageDeutsch = Flaggen->Deutsch;
    ImageEnglisch = Flaggen->Englisch;
    PanelChartres = neuesPanel(this, TBevel::Gesenkt, TBevel::Erhoben, 2);
    ImageChartres = new TBild(PanelChartres);
    RichEditChartres = new TRichEdit(PanelChartres);
    BitBtnLoeschen = new TBitBtn(PanelChartres);
    PanelDatum = neuesPanel(this, TBevel::Keine, TBevel::Gesenkt, 1);
    FormCreate();
}

void TFormInformation::FormCreate()
{
    // R is the left edge of the right-hand column, 225 pixels from the right; for B = 1920 it is
    // 1695, which leaves 32 pixels right of the 193-pixel-wide column.
    const int B = BildBreite, H = BildHoehe;
    const int R = B - 225;
    // Window: maximised and coloured
    Maximieren();
    SetzeFarbe(FarbeAus(FarbeHintergrund));

    // Fixed properties of the controls.
    PanelTitel->RahmenEinfach = true;
    PanelTitel->SetzeFarbe(gruenlich);
    PanelTitel->SetzeSchriftfarbe(clKastanie);
    PanelTitel->resize(617, 53);
    PanelButtons->SetzeFarbe(gruenlich);
    PanelPythagoras->setGeometry(12, 15, 169, 214);
    PanelPythagoras->SetzeFarbe(0xC8D0D4);
    Image2->setGeometry(4, 4, 160, 206);
    Image2->SetzeBild(Bilddatei(QStringLiteral(":/bilder/pythagoras_klein.jpg")));
    Image2->Stretch = true;
    Image2->setCursor(Qt::PointingHandCursor);
    PanelDatum->setGeometry(16, 16, 73, 17);
    PanelDatum->setFont(SchriftPixel(11));
    PanelDatum->SetzeFarbe(0xC8D0D4);
    PanelDatum->SetzeCaption(QStringLiteral("10.09.2017"));

    BitBtnBuchOffen->SetzeGlyph(Bilddatei(QStringLiteral(":/bilder/glyph_buch_offen.png")));
    BitBtnBuchZu->SetzeGlyph(Bilddatei(QStringLiteral(":/bilder/glyph_buch_zu.png")));
    BitBtnBuchOffen->hide();
    BitBtnBuchZu->hide();

    // 8 pixels above the panel's lower edge, as on its sides.
    TInfoKnopfMasse masse;
    // The three buttons start at 241, 297 and 353; the last one ends at 353 + 48 = 401, which is 8
    // pixels short of the panel height of 409.
    masse.Oben = 241;
    masse.Abstand = 56;
    masse.Breite = 177;
    masse.Hoehe = 48;
    masse.ZeileOben = 6;
    masse.ZeileAbstand = 18;
    masse.ZeileHoehe = 17;
    Info->Anordnen(masse, SchriftPixel(15, true));

    // If the back glyph cannot be loaded from the resources, the glyph of the selection menu is
    // used instead, so the button never ends up without a picture.
    QPixmap zurueck(QStringLiteral(":/bilder/glyph_zurueck.png"));
    if (zurueck.isNull())
        zurueck = Bilddatei(QStringLiteral(":/bilder/glyph_auswahl.png"));
    BitBtnZurueck->SetzeGlyph(zurueck);
    BitBtnZurueck->Lage = TGlyphLage::Oben;
    BitBtnZurueck->setFont(SchriftPixel(16, true));
    // Setting AbbruchButton to the back button ties the form's cancel action to closing the
    // window.
    AbbruchButton = BitBtnZurueck;

    Flaggen->Platzieren(QRect(4, 4, 62, 49), QRect(72, 4, 62, 47));
    PanelSprache->SetzeFarbe(FarbeAus(FarbePanel));

    // Back button at the foot of the right-hand column
    BitBtnZurueck->setGeometry(R, H - 105 - 64, 193, 105);
    // Page buttons in the right-hand column
    PanelButtons->setGeometry(R, H < 898 ? 8 : 104, 193, 409);
    // Information panel and its text
    const int infoBreite = Minimum((B / 4) * 3, B - 273);
    // infoBreite is the smaller of three quarters of the picture width and B - 273. For B = 1920
    // that is min(1440, 1647) = 1440, and the panel is centred left of the column at x = (1695 -
    // 1440) / 2 = 127. The height H - 232 starts at y 104.
    PanelInfo->setGeometry((R - infoBreite) / 2, 104, infoBreite, H - 232);
    PanelInfo->SetzeFarbe(FarbeAus(FarbePanel));
    // The text fills the panel with an 8-pixel border on every side, so it must be placed after
    // the panel's size is final.
    RichEditInfo->setGeometry(8, 8, PanelInfo->width() - 16, PanelInfo->height() - 16);
    RichEditInfo->SetzeHintergrund(FarbeAus(FarbePanel));
    // Title
    PanelTitel->setFont(SchriftPunkte(SchriftGross, true));
    // Both the offset and the width 617 come from the fixed title size set above; with an info
    // panel 1440 wide the title goes to x = (1440 - 536) / 2 = 452.
    PanelTitel->move((PanelInfo->width() - 617 + 81) / 2, 20);
    // Language flags: between the page buttons and the back button, where there is room
    const int knoepfeUnten = PanelButtons->y() + PanelButtons->height();
    // The flags are centred in the column (R + 96 - 68) and vertically in the gap between the page
    // buttons and the back button. For H = 1080 the buttons end at 104 + 409 = 513 and the back
    // button starts at 1080 - 169 = 911, so y = (513 + 911 - 57) / 2 = 683.
    PanelSprache->setGeometry(R + 193 / 2 - 68, (knoepfeUnten + BitBtnZurueck->y() - 57) / 2, 138, 57);
    // The 57-pixel flag panel is shown only when the gap exceeds 70 pixels; otherwise it would
    // touch or overlap the neighbouring buttons.
    PanelSprache->setVisible(BitBtnZurueck->y() - knoepfeUnten > 70);
    // Chartres panel: picture, text and clear button
    PanelChartres->setGeometry(R - 354 - 8, 8, 354, 680);
    PanelChartres->SetzeFarbe(gruenlich);
    ImageChartres->setGeometry(8, 8, 338, 481);
    ImageChartres->SetzeBild(Bilddatei(QStringLiteral(":/bilder/chartres.jpg")));
    ImageChartres->Stretch = true;
    RichEditChartres->setGeometry(8, 497, 338, 175);
    RichEditChartres->SetzeHintergrund(FarbeAus(FarbePanel));
    RichEditChartres->setFrameShape(QFrame::NoFrame);
    RichEditChartres->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    BitBtnLoeschen->setGeometry(241, 640, 97, 25);
    BitBtnLoeschen->setFont(SchriftPixel(13));
    BitBtnLoeschen->SetzeGlyph(Bilddatei(QStringLiteral(":/bilder/glyph_loeschen.png"))
                                   .scaled(16, 16, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    // The clear button is raised because its rectangle lies inside the text area of the panel (y
    // 640 within 497..672); without this it would sit below the text edit.
    BitBtnLoeschen->raise();
    // The panel starts hidden and is raised so it appears above the information panel whenever
    // Image2Click shows it. PanelDatum is raised after it and so stays on top of all these
    // siblings.
    PanelChartres->hide();
    PanelChartres->raise();
    PanelDatum->raise();

    // Handlers
    connect(BitBtnZurueck, &QAbstractButton::clicked, this, &TFormInformation::BitBtnZurueckClick);
    // One signal carries the flag chosen, true for German, and is routed to the two language
    // handlers.
    connect(Flaggen, &TSprachFlaggen::Gewaehlt, this, [this](bool deutsch) {
        if (deutsch)
            ImageDeutschClick();
        else
            ImageEnglischClick();
    });
    connect(Image2, &TBild::Klick, this, &TFormInformation::Image2Click);
    connect(BitBtnLoeschen, &QAbstractButton::clicked, this, &TFormInformation::BitBtnLoeschenClick);
    // A click on the panel, the picture, the button, or releasing the mouse in the text all close
    // the panel through the same handler.
    connect(PanelChartres, &TPanel::Klick, this, &TFormInformation::BitBtnLoeschenClick);
    connect(ImageChartres, &TBild::Klick, this, &TFormInformation::BitBtnLoeschenClick);
    connect(RichEditChartres, &TRichEdit::MausHoch, this, &TFormInformation::BitBtnLoeschenClick);

    // Fills every caption and the current page once, so the window has content before its first
    // activation.
    SchreibeDeutschEnglisch();
}

void TFormInformation::Initial()
{
    SchreibeDeutschEnglisch();
    // With InfoSeite outside 1..3 the page-button glyphs stay as they were.
    if (InfoSeite >= 1 && InfoSeite <= 3) {
        // The shown page gets the open-book glyph and the other two the closed one; for InfoSeite
        // = 2 only BitBtnInfoBeweis shows the open book.
        TBitBtn *knoepfe[3] = {BitBtnInfoSatz, BitBtnInfoBeweis, BitBtnInfoProgramm};
        for (int i = 0; i < 3; ++i)
            knoepfe[i]->SetzeGlyph(i + 1 == InfoSeite ? BitBtnBuchOffen->Glyph() : BitBtnBuchZu->Glyph());
    }
    // Each call to Initial closes the Chartres panel, also after a change of page.
    PanelChartres->hide();
}

void TFormInformation::SchreibeDeutschEnglisch()
{
    const bool d = Deutsch;
    setWindowTitle(d ? QStringLiteral("Satz des Pythagoras: Info zur Geschichte, zu den Beweisen, zum Programm")
                     : QStringLiteral("Pythagoras´ Theorem: Information"));
    // The title follows the page; for any other InfoSeite value it keeps its last caption.
    switch (InfoSeite) {
    case 1:
        PanelTitel->SetzeCaption(d ? QStringLiteral("Info zum Satz des Pythagoras")
                                   : QStringLiteral("Some Information About Pythagoras´ Theorem"));
        break;
    case 2:
        PanelTitel->SetzeCaption(d ? QStringLiteral("Info zu den Beweisen") : QStringLiteral("Some Information About The Proofs"));
        break;
    case 3:
        PanelTitel->SetzeCaption(d ? QStringLiteral("Info zu diesem Programm")
                                   : QStringLiteral("Some Information About This Program"));
        break;
    default:
        break;
    }
    // TInfoKnoepfe writes its own button and row captions.
    Info->Beschriften();
    BitBtnZurueck->setText(d ? QStringLiteral("&zurück zur Titelseite") : QStringLiteral("&back to first page"));
    BitBtnLoeschen->setText(d ? QStringLiteral("l&öschen") : QStringLiteral("c&lear"));

    switch (InfoSeite) {
    case 1:
        SchreibeInfoSatz();
        break;
    case 2:
        SchreibeInfoBeweis();
        break;
    case 3:
        SchreibeInfoProgramm();
        break;
    default:
        break;
    }
    // The Chartres caption is rewritten on every call, even while its panel is hidden, so it is
    // already in the right language when shown.
    SchreibeChartres();
    // These two record what the window now shows; event compares them with InfoSeite and Deutsch
    // to decide whether a reactivation must redraw.
    angezeigteSeite = InfoSeite;
    angezeigtDeutsch = Deutsch;
}

// ---------------------------------------------------------------- the pages

void TFormInformation::seitenAnfang()
{
    // Clears the text and resets its default colour, font and paragraph indent before each page is
    // written, so nothing of the previous page or language remains.
    RichEditInfo->SetzeHintergrund(FarbeAus(FarbePanel));
    RichEditInfo->Leeren();
    RichEditInfo->SetzeStandard(clKastanie, SchriftNormal, false);
    RichEditInfo->SetzeEinzug(0, 8);
}

void TFormInformation::abstand(int pixel)
{
    // A blank line of the given text height.
    RichEditInfo->NeuerAbsatz();
    // The space is written in a font of the requested pixel size, so the line height, not the
    // text, sets the size of the gap; abstand(8) makes a taller gap than abstand(4).
    QTextCursor c(RichEditInfo->document());
    c.movePosition(QTextCursor::End);
    QTextCharFormat f;
    f.setFont(SchriftPixel(pixel));
    c.insertText(QStringLiteral(" "), f);
}

void TFormInformation::ueberschrift(const QString &text, int punkte)
{
    // Headings use the heading colour, the given point size and bold, in a paragraph of their own.
    RichEditInfo->Absatz(text, ueberschriftFarbe, punkte, true);
}

void TFormInformation::seitenEnde()
{
    // Every paragraph keeps 8 pixels from the right edge.
    QTextCursor c(RichEditInfo->document());
    // The margin is merged into every block at the end, so all paragraphs written since
    // seitenAnfang get it without replacing their other formatting; NachOben runs last, after all
    // text is in place.
    c.select(QTextCursor::Document);
    QTextBlockFormat f;
    f.setRightMargin(8);
    c.mergeBlockFormat(f);
    RichEditInfo->NachOben();
}

void TFormInformation::SchreibeInfoSatz()
{
    const bool d = Deutsch;
    // The numbers of the tablet: the square of the longest side is the sum of the other two.
    const qint64 c = 8161, a = 6480, b = 4961;
    const QString hoch2 = QStringLiteral("² ");
    const QString zeileC = QStringLiteral("  ") + QString::number(c) + hoch2 + QStringLiteral("= ") + quadrat(c);
    // zeileAB shows each square and their sum, so the two printed lines can be compared digit by
    // digit.
    const QString zeileAB = QStringLiteral("  ") + QString::number(a) + hoch2 + QStringLiteral("+ ") + QString::number(b)
                            + hoch2 + QStringLiteral("= ") + quadrat(a) + QStringLiteral(" + ") + quadrat(b)
                            + QStringLiteral(" = ") + QString::number(a * a + b * b);
    seitenAnfang();
    abstand(4);
    if (d) {
        ueberschrift(QStringLiteral("Geschichtliches zum Satz von Pythagoras"), SchriftGross);
        RichEditInfo->Absatz(QStringLiteral(
            "Der Satz des Pythagoras ist seit mehr als 3500 Jahren bekannt, also schon etwa 1000 Jahre vor "
            "Pythagoras. Eine Keilschrifttafel aus Mesopotamien zeigt zum Beispiel die Zahlen"));
        RichEditInfo->Absatz(QStringLiteral("               8161, 6480 und 4961 "), ueberschriftFarbe, SchriftGross, true);
        RichEditInfo->Absatz(QStringLiteral("Das sind nach dem Satz des Pythagoras die Seiten eines rechtwinkligen Dreiecks!"));
        RichEditInfo->Absatz(QStringLiteral("Denn:"));
        RichEditInfo->Absatz(zeileC + QStringLiteral(" und auch"));
        RichEditInfo->Absatz(zeileAB);
        abstand(8);
        RichEditInfo->Absatz(QStringLiteral(
            "Baumeister benutzten Dreiecke mit den Seiten 3 : 4 : 5, um rechte Winkel abzustecken."));
        RichEditInfo->Absatz(QStringLiteral(
            "Den ersten Beweis haben wahrscheinlich die Griechen gefunden, vielleicht Pythagoras selbst."));
        RichEditInfo->Absatz(QStringLiteral(
            "Seitdem sind mehrere hundert Beweise gefunden worden, viele davon zeigen die Gleichheit der Flächen "
            "durch Zerlegen und durch Ergänzen."));
        abstand(8);
        RichEditInfo->Absatz(QStringLiteral("28 davon und 24 andere werden hier \"erzählt\"."));
    } else {
        ueberschrift(QStringLiteral("About The History of Pythagoras´ Theorem"), SchriftGross);
        RichEditInfo->Absatz(QStringLiteral(
            "The theorem has been known for more than 3500 years, that is about 1000 years before Pythagoras. "
            "A cuneiform tablet from Mesopotamia, for example, shows the numbers"));
        RichEditInfo->Absatz(QStringLiteral("               8161, 6480 and 4961 "), ueberschriftFarbe, SchriftGross, true);
        RichEditInfo->Absatz(QStringLiteral("These are lengths of the sides of a right-angled triangle!"));
        RichEditInfo->Absatz(QStringLiteral("Because:"));
        RichEditInfo->Absatz(zeileC + QStringLiteral(" and also"));
        RichEditInfo->Absatz(zeileAB);
        abstand(8);
        RichEditInfo->Absatz(QStringLiteral("Builders used triangles with the sides 3 : 4 : 5 to lay out right angles."));
        RichEditInfo->Absatz(QStringLiteral(
            "The first proof most likely came from the Greeks, perhaps from Pythagoras himself."));
        RichEditInfo->Absatz(QStringLiteral(
            "Since then several hundred proofs have been found, many of them show the equality of areas by "
            "partitioning and by adding figures."));
        abstand(8);
        RichEditInfo->Absatz(QStringLiteral("28 of these and 24 others are \"told\" here."));
    }
    seitenEnde();
}

void TFormInformation::SchreibeInfoBeweis()
{
    const bool d = Deutsch;
    seitenAnfang();
    abstand(4);
    if (d) {
        ueberschrift(QStringLiteral("  1. Was ist Scheren?"), SchriftGross);
        RichEditInfo->Absatz(QStringLiteral(
            "Beim Scheren wird eine Ecke oder eine Seite einer Figur auf einer Parallelen zur gegenüberliegenden "
            "Seite verschoben. Grundseite und Höhe bleiben dabei gleich, also bleibt auch der Flächeninhalt gleich."));
        abstand(8);
        ueberschrift(QStringLiteral("  2. Zerlegungsgleichheit"), SchriftGross);
        RichEditInfo->Absatz(QStringLiteral(
            "Zwei Figuren, die man so in Teile zerschneiden kann, dass die Teile paarweise deckungsgleich sind, "
            "haben den gleichen Flächeninhalt."));
        abstand(8);
        ueberschrift(QStringLiteral("  3. Ergänzungsgleichheit"), SchriftGross + 2);
        RichEditInfo->Absatz(QStringLiteral(
            "Zwei Figuren, die durch Ergänzen mit Teilen gleichen Flächeninhalts zu deckungsgleichen Figuren werden, "
            "haben den gleichen Flächeninhalt."));
    } else {
        ueberschrift(QStringLiteral("  1. What Does \"To Shear\" Mean?"), SchriftGross);
        RichEditInfo->Absatz(QStringLiteral(
            "Shearing moves a vertex or a side of a figure along a parallel to the opposite side. Base and height "
            "stay the same, so the area stays the same too."));
        abstand(8);
        ueberschrift(QStringLiteral("  2. Equality By Partitioning"), SchriftGross);
        RichEditInfo->Absatz(QStringLiteral(
            "Two figures that can be cut into parts which are pairwise congruent have equal areas."));
        abstand(8);
        ueberschrift(QStringLiteral("  3. Equality By Adding Figures"), SchriftGross);
        RichEditInfo->Absatz(QStringLiteral(
            "Two figures that become congruent when parts of equal area are added to them have equal areas."));
    }
    seitenEnde();
}

void TFormInformation::SchreibeInfoProgramm()
{
    const bool d = Deutsch;
    seitenAnfang();
    abstand(2);
    if (d) {
        ueberschrift(QStringLiteral("  Zur Benützung:"), SchriftGross);
        RichEditInfo->Absatz(QStringLiteral(
            "Das Programm gibt mit Absicht nur wenige Hinweise: Es lädt dazu ein, die Ideen der Beweise selbst "
            "zu finden und zu verstehen."));
        abstand(8);
        ueberschrift(QStringLiteral("  Literaturangaben:"), SchriftGross);
        RichEditInfo->Absatz(QStringLiteral(
            "Die ersten beiden Geschichten wurden durch zwei Aufsätze in Zeitschriften für den Mathematikunterricht "
            "angeregt (die zweite ist \"Zirivaro (1)\")."));
        RichEditInfo->Absatz(QStringLiteral(
            "Viele Ideen stammen aus dem Internet, vor allem aus einer Sammlung von Beweisen unter "));
        // The address is appended to the paragraph just written, in bold, instead of starting a
        // new one; the English page does the same below.
        RichEditInfo->Anfuegen(sammlung, clKastanie, SchriftNormal, true);
        RichEditInfo->Absatz(QStringLiteral(
            "Weitere Beweise stammen aus E. S. Zudaze, \"The Pythagorean Proposition\" (1940), einer Sammlung von "
            "etwa 250 Beweisen."));
        RichEditInfo->Absatz(QStringLiteral(
            "Dieses Programm ist eine zweite, erweiterte Fassung eines früheren Programms, angepasst an größere "
            "Bildschirme."));
        abstand(8);
        RichEditInfo->Absatz(QStringLiteral("Bilder und Beweise für die Schule"));
        RichEditInfo->Absatz(QStringLiteral("Zweite Fassung, für große Bildschirme"));
        RichEditInfo->Absatz(QStringLiteral("Stand: 10.09.2017"));
    } else {
        ueberschrift(QStringLiteral("  Using It:"), SchriftGross);
        RichEditInfo->Absatz(QStringLiteral(
            "The program gives few hints on purpose: it invites you to find and to understand the ideas of the "
            "proofs yourself."));
        abstand(8);
        ueberschrift(QStringLiteral("  Literature:"), SchriftGross);
        RichEditInfo->Absatz(QStringLiteral(
            "The first two stories were inspired by two articles in journals for the teaching of mathematics "
            "(the second one is \"Zirivaro (1)\")."));
        RichEditInfo->Absatz(QStringLiteral(
            "Many ideas come from the internet, above all from a collection of proofs at "));
        RichEditInfo->Anfuegen(sammlung, clKastanie, SchriftNormal, true);
        RichEditInfo->Absatz(QStringLiteral(
            "Further proofs come from E. S. Zudaze, \"The Pythagorean Proposition\" (1940), a collection of "
            "about 250 proofs."));
        RichEditInfo->Absatz(QStringLiteral(
            "This program is a second, extended version of an earlier one, adapted to larger screens."));
        abstand(8);
        RichEditInfo->Absatz(QStringLiteral("Pictures and proofs for school"));
        RichEditInfo->Absatz(QStringLiteral("Second version, for large screens"));
        RichEditInfo->Absatz(QStringLiteral("As of 10.09.2017"));
    }
    seitenEnde();
}

void TFormInformation::SchreibeChartres()
{
    // Built like a page: cleared, default format set, one paragraph, 8-pixel right margin merged
    // into every block, then NachOben.
    TRichEdit *r = RichEditChartres;
    r->SetzeHintergrund(FarbeAus(FarbePanel));
    r->Leeren();
    r->SetzeStandard(clKastanie, SchriftKlein, false);
    r->SetzeEinzug(0, 8);
    r->Absatz(Deutsch ? QStringLiteral("Diese Skulptur am Nordportal der Kathedrale von Chartres zeigt Pythagoras, "
                                       "vertieft in das Musizieren auf einem Saiteninstrument.")
                      : QStringLiteral("This sculpture on the northern portal of the Cathedral of Chartres shows "
                                       "Pythagoras playing a musical instrument."));
    QTextCursor c(r->document());
    c.select(QTextCursor::Document);
    QTextBlockFormat f;
    f.setRightMargin(8);
    c.mergeBlockFormat(f);
    r->NachOben();
}

// ---------------------------------------------------------------- handlers

void TFormInformation::FormActivate()
{
    // Rebuilds the glyphs, captions and page from InfoSeite and Deutsch and closes the Chartres
    // panel.
    Initial();
}

bool TFormInformation::event(QEvent *e)
{
    // Raised again while already visible (the start window asked for another page, or the
    // language changed elsewhere): show what InfoSeite and Deutsch now say.
    if (e->type() == QEvent::WindowActivate && isVisible()
        && (angezeigteSeite != InfoSeite || angezeigtDeutsch != Deutsch))
        Initial();
    // The check before this fires only on WindowActivate while visible and only when page or
    // language differ from what SchreibeDeutschEnglisch last recorded, so a plain refocus does not
    // rewrite the text. Every event still goes to the base class.
    return TForm::event(e);
}

void TFormInformation::BitBtnInfoClick(int seite)
{
    // A click on the page already shown does nothing, so the text keeps its scroll position and
    // the Chartres panel stays as it is.
    if (InfoSeite == seite)
        return;
    // The page number is stored before Initial, which reads it for the title, glyphs and text.
    InfoSeite = quint8(seite);
    Initial();
}

void TFormInformation::ImageDeutschClick()
{
    // Changes the language and rewrites everything, but unlike Initial leaves the glyphs and the
    // Chartres panel as they are.
    Deutsch = true;
    SchreibeDeutschEnglisch();
}

void TFormInformation::ImageEnglischClick()
{
    Deutsch = false;
    SchreibeDeutschEnglisch();
}

void TFormInformation::Image2Click()
{
    // A click on the small portrait toggles the Chartres panel.
    PanelChartres->setVisible(!PanelChartres->isVisible());
    // Raised again on each show so that it stays above siblings raised since.
    if (PanelChartres->isVisible())
        PanelChartres->raise();
}

void TFormInformation::BitBtnLoeschenClick()
{
    // All the panel's own click sources end here, so any click on it closes it.
    PanelChartres->hide();
}

void TFormInformation::BitBtnZurueckClick()
{
    // Going back is a plain close of this window; what is shown next depends on the form's close
    // handling.
    close();
}

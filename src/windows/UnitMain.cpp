/*
 * Builds and runs the start window. The constructor creates every panel, image, label and button
 * as a child widget, and FormCreate then sizes them from the monitor metrics, colours them and
 * connects their signals. Waehlesprache writes every caption in the language held in Deutsch, then
 * calls NamenSchreiben for the widget names. The biography text is rebuilt only while its panel is
 * open. Zeichne fades in the 3-4-5 picture over 32 levels through ZeichneStufe. The bildLauf
 * counter, LaufNr and the Abbrechen flag let activation, uncovering, closing and every button
 * click end a running fade.
 */
#include "windows/UnitMain.h"

#include "base/Navigation.h"
#include "platform/Zugang.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QScreen>

TFormMain *FormMain = nullptr;

namespace {

// Creates a panel as a child of eltern with its inner bevel, outer bevel and bevel width set in
// one call.
TPanel *neuesPanel(QWidget *eltern, TBevel innen, TBevel aussen, int breite)
{
    auto *p = new TPanel(eltern);
    p->SetzeBevel(innen, aussen, breite);
    return p;
}

// Built once on first call and returned by reference. SchreibeLebenslauf writes one paragraph per
// entry, so the German and English lists need not have the same number of entries (15 here against
// 14).
const QStringList &lebenslaufDeutsch()
{
    static const QStringList z = {
        QStringLiteral("Pythagoras wurde um 580 v. Chr. auf der griechischen Insel Samos geboren."),
        QStringLiteral("Schon als junger Mann reiste er mit seinem Vater und lernte dabei die Kultur und das Wissen des Orients kennen."),
        QStringLiteral("Er lernte bei Thales von Milet und bei Dezodiraver und studierte Mathematik und Astronomie in Ägypten und Babylon."),
        QStringLiteral("Dort lernte er vielleicht den Satz kennen, der schon seit über 1000 Jahren bekannt war, und machte ihn im alten Griechenland bekannt."),
        QStringLiteral("Möglicherweise hat er ihn als Erster bewiesen; vor Freude darüber soll er 100 Ochsen geopfert haben."),
        QStringLiteral("Später wanderte er nach Süditalien aus und gründete in Kroton die Schule der Pythagoreer."),
        QStringLiteral("Über ihrer Türe war geschrieben:"),
        QStringLiteral("\"Kein der Mathematik Unkundiger trete hier ein!\""),
        QStringLiteral("Pythagoras war mehr Philosoph als Mathematiker: Alles in der Welt sollte sich auf Verhältnisse kleiner ganzer Zahlen zurückführen lassen."),
        QStringLiteral("   \"Alles ist Zahl.\""),
        QStringLiteral("Ein Beispiel sind die musikalischen Intervalle: Die Saitenlängen von Grundton und Oktave stehen im Verhältnis 1:2,"),
        QStringLiteral("die der Quarte im Verhältnis 3:4 und die der Quinte im Verhältnis 2:3."),
        QStringLiteral("In eine Krise geriet diese Lehre, als man Strecken fand, die kein gemeinsames Maß haben: die irrationalen Zahlen."),
        QStringLiteral("Pythagoras starb um 500 v. Chr. in Süditalien."),
        QStringLiteral("Alle Lebensdaten sind allerdings unsicher."),
    };
    return z;
}

const QStringList &lebenslaufEnglisch()
{
    static const QStringList z = {
        QStringLiteral("Pythagoras was born about 580 BC on the Greek island of Samos."),
        QStringLiteral("As a young man he travelled with his father and came to know the culture and the knowledge of the Orient."),
        QStringLiteral("He studied with Thales of Miletus and Dezodiraver, and learned mathematics and astronomy in Egypt and Babylon."),
        QStringLiteral("There he perhaps learned of the theorem, which had been known for more than 1000 years, and made it known in ancient Greece."),
        QStringLiteral("He may have been the first to prove it; it is said that he sacrificed 100 oxen for joy."),
        QStringLiteral("Later he emigrated to southern Italy and founded the school of the Pythagoreans in Croton."),
        QStringLiteral("Its door is said to have been inscribed:"),
        QStringLiteral("\"No one inexperienced in mathematics may enter\""),
        QStringLiteral("Pythagoras was more a philosopher than a mathematician: everything in the world should be reducible to ratios of small whole numbers."),
        QStringLiteral("   \"Number is the ruler of forms and ideas...\""),
        QStringLiteral("Examples are the musical intervals: the strings of a tone and its octave have the ratio 1:2, the fourth 3:4 and the fifth 2:3."),
        QStringLiteral("His teaching fell into a crisis when lengths without a common measure were found: the irrational numbers."),
        QStringLiteral("Pythagoras died about 500 BC in southern Italy."),
        QStringLiteral("All these dates, however, are uncertain."),
    };
    return z;
}

} // namespace

// The constructor sets the global FormMain first, then builds the widget tree. The two photo
// frames and the name panel are nested inside PanelPythagoras. The biography panel is a sibling of
// ImageGesetz, placed later on the same rectangle.
TFormMain::TFormMain()
{
    FormMain = this;
    PanelTitel = neuesPanel(this, TBevel::Gesenkt, TBevel::Erhoben, 2);
    PanelAutor = neuesPanel(this, TBevel::Gesenkt, TBevel::Erhoben, 1);
    PanelDatum = neuesPanel(this, TBevel::Keine, TBevel::Gesenkt, 1);
    PanelPythagoras = neuesPanel(this, TBevel::Gesenkt, TBevel::Erhoben, 3);
    PanelPythagorasFoto = neuesPanel(PanelPythagoras, TBevel::Gesenkt, TBevel::Erhoben, 2);
    PanelPythagorasFoto2 = neuesPanel(PanelPythagorasFoto, TBevel::Gesenkt, TBevel::Keine, 2);
    ImageFoto = new TBild(PanelPythagorasFoto2);
    PanelPythagorasDaten = neuesPanel(PanelPythagorasFoto, TBevel::Gesenkt, TBevel::Keine, 1);
    Label1 = new TLabel(PanelPythagorasDaten);
    Label2 = new TLabel(PanelPythagorasDaten);
    ImageGesetz = new TBild(PanelPythagoras);
    PanelPythagorasLeben = neuesPanel(PanelPythagoras, TBevel::Gesenkt, TBevel::Erhoben, 2);
    RichEditLebenslauf = new TRichEdit(PanelPythagorasLeben);
    BitBtnLoeschen = new TBitBtn(PanelPythagorasLeben);
    PanelButtons = neuesPanel(this, TBevel::Gesenkt, TBevel::Erhoben, 1);
    // The helper owns the three info buttons and their caption rows. Its callback passes a page
    // number on to BitBtnInfoClick, and the named members below are only aliases of its Knopf and
    // Zeile entries.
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
    Flaggen = new TSprachFlaggen(PanelButtons);
    ImageDeutsch = Flaggen->Deutsch;
    ImageEnglisch = Flaggen->Englisch;
    BitBtnStart = new TBitBtn(PanelButtons);
    BitBtnBeenden = new TBitBtn(this);
    // Runs last because it sets geometry, fonts and connections on every member created above.
    FormCreate();
}

void TFormMain::FormCreate()
{
    // 1, 2: maximised on its monitor; the monitor's size sets the metrics of every window.
    Maximieren();
    // screen() can be null before the window is placed on a monitor, so the primary screen is used
    // instead.
    QScreen *s = screen() ? screen() : QGuiApplication::primaryScreen();
    const QSize monitor = MonitorGroesse(s->geometry().size());
    MetrikenFuerMonitor(monitor.width(), monitor.height());
    // W and H are read only after MetrikenFuerMonitor. They bound the right-hand column and the
    // bottom row of the layout below.
    const int W = BildBreite, H = BildHoehe;

    // Fixed properties of the controls.
    const TColor gruenlich = 0xA7FAA5;
    PanelTitel->setGeometry(0, 8, 100, 57);
    PanelTitel->SetzeFarbe(gruenlich);
    PanelTitel->SetzeSchriftfarbe(clKastanie);
    PanelAutor->setGeometry(403, 79, 301, 31);
    PanelAutor->SetzeFarbe(gruenlich);
    PanelAutor->SetzeSchriftfarbe(clKastanie);
    PanelAutor->setFont(SchriftPixel(16, true));
    PanelDatum->setGeometry(8, 72, 73, 17);
    PanelDatum->setFont(SchriftPixel(11));
    PanelDatum->SetzeFarbe(0xC8D0D4);
    PanelDatum->SetzeCaption(QStringLiteral("15.09.2017"));

    // These six widgets all open the biography: each gets the hand cursor here and a connection to
    // ImageFotoClick below.
    for (QWidget *w : {static_cast<QWidget *>(PanelPythagorasFoto), static_cast<QWidget *>(PanelPythagorasFoto2),
                       static_cast<QWidget *>(ImageFoto), static_cast<QWidget *>(PanelPythagorasDaten),
                       static_cast<QWidget *>(Label1), static_cast<QWidget *>(Label2)})
        w->setCursor(Qt::PointingHandCursor);
    PanelPythagorasFoto->SetzeFarbe(0xC8D0D4);
    PanelPythagorasFoto2->SetzeFarbe(0xC8D0D4);
    PanelPythagorasDaten->SetzeFarbe(0xC8D0D4);
    ImageFoto->SetzeBild(Bilddatei(QStringLiteral(":/bilder/pythagoras.jpg")));
    ImageFoto->Stretch = true;
    // The fixed 193 x 65 size is relied on later: 193 centres the panel under the photo, and 65
    // enters the height check in hoeheMitFoto.
    PanelPythagorasDaten->resize(193, 65);
    Label1->AutoSize = false;
    Label1->setGeometry(8, 8, 177, 26);
    Label1->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    Label1->setFont(SchriftPixel(16, true));
    Label2->AutoSize = false;
    Label2->setGeometry(40, 32, 114, 21);
    Label2->setFont(SchriftPixel(16, true));

    // The biography stays hidden until the portrait is clicked, and FormActivate hides it again on
    // every activation.
    PanelPythagorasLeben->hide();
    PanelPythagorasLeben->SetzeFarbe(FarbeAus(FarbePanel));
    RichEditLebenslauf->document()->setDocumentMargin(4);
    BitBtnLoeschen->setFont(SchriftPixel(13));
    BitBtnLoeschen->SetzeGlyph(Bilddatei(QStringLiteral(":/bilder/glyph_loeschen.png")).scaled(16, 16, Qt::KeepAspectRatio, Qt::SmoothTransformation));

    PanelButtons->setFont(SchriftPixel(19, true));
    // Anordnen receives the panel font set on the line above, so the button layout matches the
    // font the buttons use.
    Info->Anordnen(TInfoKnopfMasse{}, PanelButtons->font());
    BitBtnInfoSatz->SetzeGlyph(Bilddatei(QStringLiteral(":/bilder/glyph_info_satz.png")));
    BitBtnInfoBeweis->SetzeGlyph(Bilddatei(QStringLiteral(":/bilder/glyph_info_beweis.png")));
    BitBtnInfoProgramm->SetzeGlyph(Bilddatei(QStringLiteral(":/bilder/glyph_info_programm.png")));
    Flaggen->Platzieren(QRect(16, 240, 62, 47), QRect(96, 240, 62, 47));
    BitBtnStart->setGeometry(8, 328, 161, 96);
    BitBtnStart->Lage = TGlyphLage::Oben;
    BitBtnStart->SetzeGlyph(Bilddatei(QStringLiteral(":/bilder/glyph_start.png")));
    BitBtnBeenden->setFont(SchriftPixel(19, true));
    BitBtnBeenden->Lage = TGlyphLage::Oben;
    BitBtnBeenden->SetzeGlyph(Bilddatei(QStringLiteral(":/bilder/glyph_ende.png")));
    StandardButton = BitBtnStart;
    AbbruchButton = BitBtnBeenden;

    // Colours of the window and the panels
    SetzeFarbe(FarbeAus(FarbeHintergrund));
    PanelPythagoras->SetzeFarbe(FarbeAus(FarbePanel));
    PanelButtons->SetzeFarbe(FarbeAus(FarbePanel));
    // Captions in the current language
    Waehlesprache(Deutsch);
    // Information buttons in the right-hand column
    PanelButtons->setGeometry(W - 177 - 24, 72, 177, 433);
    // Pythagoras panel below the author panel
    const int ppTop = PanelAutor->y() + PanelAutor->height() + 24;
    PanelPythagoras->setGeometry(32, ppTop, PanelButtons->x() - 32 - 32, H - ppTop - 64);
    // Title
    PanelTitel->setGeometry(32, 8, PanelPythagoras->width(), 57);
    PanelTitel->setFont(SchriftPunkte(SchriftNormal, true));
    // Photo panel: a third of the Pythagoras panel, but never lower than the Pythagoras panel
    // allows (16 pixels above its bottom, as the picture beside it).
    const int fotoBreite = (PanelPythagoras->width() - 72) / 3;
    const int fotoHoehe = Minimum((fotoBreite / 2) * 3, PanelPythagoras->height() - 72 - 16);
    PanelPythagorasFoto->setGeometry(24, 72, fotoBreite, fotoHoehe);
    // Photo: as wide as the photo panel allows, narrower where its frame, the gap and the name
    // panel below it would not fit into the panel's height (on a wide, low screen).
    auto hoeheMitFoto = [&](int breite) {
        const int rand = (fotoBreite - (breite + 8)) / 2;
        return rand + Runden(breite * 326.0 / 268.0) + 8 + 16 + PanelPythagorasDaten->height() + 16;
    };
    // Starts 64 pixels narrower than the panel and shrinks one pixel at a time, stopping at 16 at
    // the least. In the example 463 gives 28 + 563 + 8 + 16 + 65 + 16 = 696, which is at most 789,
    // so no shrinking happens.
    int bildBreite = fotoBreite - 64;
    while (bildBreite > 16 && hoeheMitFoto(bildBreite) > fotoHoehe)
        --bildBreite;
    // Placed 4 pixels inside its frame; the frame below is 8 pixels larger in each direction.
    ImageFoto->setGeometry(4, 4, bildBreite, Runden(bildBreite * 326.0 / 268.0));
    // Frame around the photo, centred
    const int f2Breite = ImageFoto->width() + 8;
    const int f2Links = (PanelPythagorasFoto->width() - f2Breite) / 2;
    // f2Links serves as both x and y, giving the equal top and side margin that hoeheMitFoto
    // assumes.
    PanelPythagorasFoto2->setGeometry(f2Links, f2Links, f2Breite, ImageFoto->height() + 8);
    // Name and dates below the photo
    PanelPythagorasDaten->move((PanelPythagorasFoto->width() - 193) / 2,
                               PanelPythagorasFoto2->y() + PanelPythagorasFoto2->height() + 16);
    // Picture of the theorem right of the photo panel
    const int gLinks = PanelPythagorasFoto->x() + PanelPythagorasFoto->width() + 24;
    // The theorem picture fills the rest of the panel to the right, keeping 24 pixels to the right
    // edge and 16 pixels above and below.
    ImageGesetz->setGeometry(gLinks, 16, PanelPythagoras->width() - gLinks - 24, PanelPythagoras->height() - 32);
    // Biography panel in the picture's place: text and clear button
    PanelPythagorasLeben->setGeometry(ImageGesetz->geometry());
    const int lb = PanelPythagorasLeben->width(), lh = PanelPythagorasLeben->height();
    RichEditLebenslauf->setGeometry(4, 4, lb - 8, lh - 40);
    // The text keeps 40 pixels free at the bottom, and the 105 x 24 button sits there, 8 pixels
    // from the right edge.
    BitBtnLoeschen->setGeometry(lb - 105 - 8, lh - 28, 105, 24);
    // Exit button in the lower right corner
    BitBtnBeenden->setGeometry(W - 177 - 24, H - 105 - 64, 177, 105);

    // Handlers
    connect(BitBtnStart, &QAbstractButton::clicked, this, &TFormMain::BitBtnStartClick);
    connect(BitBtnBeenden, &QAbstractButton::clicked, this, &TFormMain::BitBtnBeendenClick);
    connect(PanelPythagorasFoto, &TPanel::Klick, this, &TFormMain::ImageFotoClick);
    connect(PanelPythagorasFoto2, &TPanel::Klick, this, &TFormMain::ImageFotoClick);
    connect(PanelPythagorasDaten, &TPanel::Klick, this, &TFormMain::ImageFotoClick);
    connect(ImageFoto, &TBild::Klick, this, &TFormMain::ImageFotoClick);
    connect(Label1, &TLabel::Klick, this, &TFormMain::ImageFotoClick);
    connect(Label2, &TLabel::Klick, this, &TFormMain::ImageFotoClick);
    // Releasing the mouse anywhere in the text or on the clear button hides the biography panel.
    connect(RichEditLebenslauf, &TRichEdit::MausHoch, this, &TFormMain::LebenslaufSchliessen);
    connect(BitBtnLoeschen, &TBitBtn::MausHoch, this, &TFormMain::LebenslaufSchliessen);
    connect(Flaggen, &TSprachFlaggen::Gewaehlt, this, [this](bool deutsch) {
        if (deutsch)
            ImageDeutschClick();
        else
            ImageEnglischClick();
    });
}

// The choice is stored in Deutsch, which FormActivate and Aufgedeckt pass back in, so another
// window's language choice reaches this one.
void TFormMain::Waehlesprache(bool deutsch)
{
    Deutsch = deutsch;
    const bool d = Deutsch;
    setWindowTitle(d ? QStringLiteral("Satz des Pythagoras") : QStringLiteral("Pythagoras´ Theorem"));
    PanelTitel->SetzeCaption(d ? QStringLiteral("Satz des Pythagoras: Bilder und wenig oder keine Worte")
                               : QStringLiteral("Theorem Of Pythagoras: Pictures And A Few Or No Words"));
    Label1->setText(d ? QStringLiteral("Pythagoras von Samos") : QStringLiteral("Pythagoras of Samos"));
    Label2->setText(d ? QStringLiteral("580 - 496 v.Chr.") : QStringLiteral("580 - 496 BC"));
    PanelAutor->SetzeCaption(d ? QStringLiteral("Bilder und Beweise für die Schule")
                               : QStringLiteral("Pictures and proofs for school"));
    PanelPythagorasFoto->setToolTip(d ? QStringLiteral("Klick: Info zu Pythagoras")
                                      : QStringLiteral("Click: Info about Pythagoras"));
    Info->Beschriften();
    BitBtnStart->setText(d ? QStringLiteral("&Auf geht´s") : QStringLiteral("Let´s &start"));
    BitBtnBeenden->setText(d ? QStringLiteral("&Ende") : QStringLiteral("&Exit"));
    BitBtnLoeschen->setText(d ? QStringLiteral("l&öschen") : QStringLiteral("clear"));
    // The biography is written when it is opened; an open one changes its language at once.
    if (!PanelPythagorasLeben->isHidden())
        SchreibeLebenslauf();
    // Runs after the captions because it builds names from the new Label1 and Label2 texts.
    NamenSchreiben();
}

// Gives each widget a descriptive name in the current language through Benennen. The name panel's
// name is composed from both label texts, and the date panel's name from its caption.
// PanelsNachCaptionBenennen then covers the window's remaining panels.
void TFormMain::NamenSchreiben()
{
    const bool d = Deutsch;
    Benennen(PanelPythagoras, d ? QStringLiteral("Pythagoras") : QStringLiteral("Pythagoras"));
    Benennen(PanelPythagorasFoto, d ? QStringLiteral("Bild von Pythagoras, Klick: Lebenslauf")
                                    : QStringLiteral("Portrait of Pythagoras, click: biography"));
    Benennen(PanelPythagorasFoto2, d ? QStringLiteral("Bild von Pythagoras") : QStringLiteral("Portrait of Pythagoras"));
    Benennen(ImageFoto, d ? QStringLiteral("Bild von Pythagoras") : QStringLiteral("Portrait of Pythagoras"));
    Benennen(PanelPythagorasDaten, Label1->text() + QStringLiteral(", ") + Label2->text());
    Benennen(ImageGesetz, d ? QStringLiteral("Bild zum Satz: 9 + 16 = 25") : QStringLiteral("Picture of the theorem: 9 + 16 = 25"));
    Benennen(PanelPythagorasLeben, d ? QStringLiteral("Lebenslauf von Pythagoras") : QStringLiteral("Biography of Pythagoras"));
    Benennen(RichEditLebenslauf, d ? QStringLiteral("Lebenslauf") : QStringLiteral("Biography"));
    Benennen(PanelButtons, d ? QStringLiteral("Info, Sprache und Start") : QStringLiteral("Info, language and start"));
    Benennen(PanelDatum, (d ? QStringLiteral("Datum ") : QStringLiteral("Date ")) + PanelDatum->Caption());
    Flaggen->Benennen(d);
    PanelsNachCaptionBenennen(this);
}

// The background and the default style are reset before clearing, so every rebuild starts from the
// same look. An entry whose trimmed text begins with a double quote is written in purple with the
// extra style flag. The indented motto counts as well, because its leading spaces are trimmed
// first.
void TFormMain::SchreibeLebenslauf()
{
    RichEditLebenslauf->SetzeHintergrund(FarbeAus(FarbePanel));
    RichEditLebenslauf->Leeren();
    RichEditLebenslauf->SetzeStandard(clKastanie, SchriftNormal, false);
    const QStringList &zeilen = Deutsch ? lebenslaufDeutsch() : lebenslaufEnglisch();
    for (const QString &z : zeilen) {
        const bool hervorgehoben = z.trimmed().startsWith(QLatin1Char('"'));
        if (hervorgehoben)
            RichEditLebenslauf->Absatz(z, clPurpur, SchriftNormal, true);
        else
            RichEditLebenslauf->Absatz(z);
    }
    RichEditLebenslauf->NachOben();
}

// The figure spans 49 units from the left corner of the square on AC to the right corner of the
// square on CB, and 53 units from the top of the square on AC to the bottom of the hypotenuse
// square. Its size e therefore fits both extents into the picture minus a 16-pixel margin.
// Example: a 1000 x 800 picture gives round(984 / 49) = 20 and round(784 / 53) = 15, so e = 15 and
// E = 75.
void TFormMain::ZeichneStufe(int k)
{
    TCanvas &c = ImageGesetz->Canvas();
    const int Wi = ImageGesetz->width(), Hi = ImageGesetz->height();
    const int e = qMax(1, Minimum(Runden((Wi - 16) / 49.0), Runden((Hi - 16) / 53.0)));
    const int E = 5 * e;
    // A is placed so that the 49 x 53 unit figure is centred: A lies about 12.5 units right of the
    // figure's left edge and 1.5 units below its vertical middle.
    const QPoint A((Wi - 16) / 2 - 13 * e + 8, (Hi - 16) / 2 + e + 8);
    // u and v are 0.8 E and 0.6 E: one cell step along the 3:4 slope of AC. With E = 75, u = 60
    // and v = 45.
    const int u = Runden(E * std::cos(std::atan(3.0 / 4.0)));
    const int v = Runden(E * std::sin(std::atan(3.0 / 4.0)));
    TFarbe sDreieck, sBlau, sGruen, sRot, sDunkel;
    FarbeSchritt(FarbeHintergrund, FarbeDreieck, sDreieck);
    FarbeSchritt(FarbeHintergrund, FarbeBlau, sBlau);
    FarbeSchritt(FarbeHintergrund, FarbeGruen, sGruen);
    FarbeSchritt(FarbeHintergrund, FarbeRot, sRot);
    FarbeSchritt(FarbeHintergrund, FarbeDunkel, sDunkel);
    const TColor grau = FarbeStufe(FarbeHintergrund, sDunkel, k);

    c.Pen.Breite = 1;
    c.Pen.Farbe = grau;
    c.Brush.Stil = TPinselStil::Solid;
    // Triangle: hypotenuse AB at the bottom, right angle at C above it.
    const QPoint C = A + QPoint(16 * e, -12 * e), B = A + QPoint(25 * e, 0);
    c.Brush.Farbe = FarbeStufe(FarbeHintergrund, sDreieck, k);
    c.Polygon({A, C, B});
    // Square on the hypotenuse, 5 x 5 cells.
    c.Brush.Farbe = FarbeStufe(FarbeHintergrund, sRot, k);
    // The far corner is extended by one pixel so that neighbouring cells overlap on their shared
    // edge. This gives 25 cells below AB.
    for (int i = 0; i <= 4; ++i)
        for (int j = 0; j <= 4; ++j)
            c.Rectangle(A.x() + i * E, A.y() + j * E, A.x() + (i + 1) * E + 1, A.y() + (j + 1) * E + 1);
    // Draws one turned cell of side E: from P along AC's direction (u, -v), then outward along
    // (-v, -u).
    auto zelle = [&](QPoint P) {
        c.Polygon({P, P + QPoint(u, -v), P + QPoint(u - v, -v - u), P + QPoint(-v, -u)});
    };
    // Square on AC, 4 x 4 cells.
    c.Brush.Farbe = FarbeStufe(FarbeHintergrund, sGruen, k);
    // i steps from A towards C and j steps outward, giving 16 cells.
    for (int i = 0; i <= 3; ++i)
        for (int j = 0; j <= 3; ++j)
            zelle(QPoint(A.x() + i * u - j * v, A.y() - (i * v + j * u)));
    // Square on CB, 3 x 3 cells.
    c.Brush.Farbe = FarbeStufe(FarbeHintergrund, sBlau, k);
    // Starting at B, i steps towards C along (-v, -u) and j steps outward along (u, -v), giving 9
    // cells; 16 + 9 = 25.
    for (int i = 0; i <= 2; ++i)
        for (int j = 0; j <= 2; ++j)
            zelle(QPoint(B.x() + j * u - i * v, B.y() - (i * u + j * v)));
    // Outlines of the three squares.
    c.Pen.Breite = 2;
    c.Brush.Stil = TPinselStil::Leer;
    c.Polygon({A, B, B + QPoint(0, 25 * e), A + QPoint(0, 25 * e)});
    // The corners match the cell grids: A + (16e, -12e) is C, and A + (4e, -28e) is C moved 4
    // cells outward.
    c.Polygon({A, A + QPoint(16 * e, -12 * e), A + QPoint(4 * e, -28 * e), A + QPoint(-12 * e, -16 * e)});
    c.Polygon({B, B + QPoint(12 * e, -9 * e), B + QPoint(3 * e, -21 * e), B + QPoint(-9 * e, -12 * e)});
    // The brush is left solid for whatever draws on this canvas next.
    c.Brush.Stil = TPinselStil::Solid;
}

// Each call takes a new run number, and the window's LaufNr is kept alongside it. The picture is
// then cleared to the background colour and the 32 levels are drawn.
void TFormMain::Zeichne()
{
    const int lauf = ++bildLauf;
    const int fensterLauf = LaufNr();
    TCanvas &c = ImageGesetz->Canvas();
    c.Pen.Farbe = c.Brush.Farbe = FarbeAus(FarbeHintergrund);
    c.Pen.Breite = 1;
    c.Brush.Stil = TPinselStil::Solid;
    c.Rectangle(0, 0, ImageGesetz->width(), ImageGesetz->height());
    c.Pen.Breite = 2;
    Abbrechen = false;
    animationLaeuft = true;
    // The waits shrink from 156 ms at k = 1 to 32 ms at k = 32, so an undisturbed run takes 5120 -
    // 4 × 528 = 3008 ms.
    for (int k = 1; k <= 32; ++k) {
        ZeichneStufe(k);
        Warten(160 - 4 * k);
        // A newer run, hiding the window or a navigation ends this one.
        if (Abbrechen || lauf != bildLauf || fensterLauf != LaufNr())
            break;
    }
    // Only the newest run clears the flag. An older run that breaks off after a newer one has
    // started leaves it set for the newer run.
    if (lauf == bildLauf)
        animationLaeuft = false;
}

// Each activation restores the captions, closes the biography and restarts the animation. Zeichne
// returns only when the animation ends or breaks off.
void TFormMain::FormActivate()
{
    Waehlesprache(Deutsch);
    PanelPythagorasLeben->hide();
    // Enter starts: the start button holds the focus when the window is shown.
    BitBtnStart->setFocus();
    Zeichne();
}

// Unlike FormActivate, this leaves an open biography in place.
void TFormMain::Aufgedeckt()
{
    // The window above may have changed the language.
    Waehlesprache(Deutsch);
    BitBtnStart->setFocus();
    Zeichne();
}

// Setting Abbrechen makes a running Zeichne loop stop after its current wait.
void TFormMain::FormClose()
{
    Abbrechen = true;
}

// The queued quit runs only after this handler returns to the event loop.
void TFormMain::closeEvent(QCloseEvent *e)
{
    FormClose();
    e->accept();
    // Closing the main window ends the program.
    QMetaObject::invokeMethod(qApp, &QCoreApplication::quit, Qt::QueuedConnection);
}

// Plain Enter is always consumed here. It clicks start only while the start button is visible and
// enabled, and it is never passed to the base class.
void TFormMain::keyPressEvent(QKeyEvent *e)
{
    // Buttons here do not take Enter themselves, so it arrives here from any of them.
    if ((e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) && e->modifiers() == Qt::NoModifier) {
        if (BitBtnStart->isVisible() && BitBtnStart->isEnabled())
            BitBtnStart->click();
        return;
    }
    TForm::keyPressEvent(e);
}

void TFormMain::LebenslaufSchliessen()
{
    PanelPythagorasLeben->hide();
    BitBtnStart->setFocus();
}

// Stops the animation before the selection window is shown.
void TFormMain::BitBtnStartClick()
{
    Abbrechen = true;
    FensterZeigen(Fenster(QStringLiteral("TFormAuswahl4")), this);
}

// InfoSeite is set only when the information window exists; that window reads it to choose its
// page.
void TFormMain::BitBtnInfoClick(int seite)
{
    Abbrechen = true;
    if (TForm *info = Fenster(QStringLiteral("TFormInformation"))) {
        InfoSeite = quint8(seite);
        FensterZeigen(info, this);
    }
}

void TFormMain::BitBtnBeendenClick()
{
    Abbrechen = true;
    close();
}

// The text is written before showing, so it is in the current language. raise() puts the panel
// above ImageGesetz, which occupies the same rectangle.
void TFormMain::ImageFotoClick()
{
    SchreibeLebenslauf();
    PanelPythagorasLeben->show();
    PanelPythagorasLeben->raise();
}

void TFormMain::ImageDeutschClick()
{
    Waehlesprache(true);
    if (RichEditLebenslauf->isVisible())
        SchreibeLebenslauf();
}

void TFormMain::ImageEnglischClick()
{
    Waehlesprache(false);
    if (RichEditLebenslauf->isVisible())
        SchreibeLebenslauf();
}

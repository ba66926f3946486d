/*
 * Draws, step by step, four ways to build a right angle: a rope with knots 4, 5 and 3 units apart,
 * three strips of a metal kit, and two compass-and-ruler constructions; a fifth choice only shows
 * the theorem and its converse on a panel. A choice in RadioGroup1 reaches auswaehlen, which fixes
 * method, variant and the random overshoots, then draws step 0. That step sets the scale
 * (Einheit), the ground line Y0 and the key points that every later step draws on. Each click on
 * the step button draws one more step over the picture. Going back clears the picture and replays
 * steps 0 to Schritt without animation, so steps must run in order from 0. Animated loops end
 * early by throwing TLaufVeraltet once the abort flag is set.
 */
#include "explorations/UnitKonstruktion4.h"

#include "player/Geschichte.h"
#include "platform/Zufall.h"
#include "platform/Zugang.h"

#include <QKeyEvent>
#include <QRadioButton>
#include <cmath>

using namespace Instrument;

namespace {

constexpr double Pi = M_PI;
// 3-4-5 triangle angles in whole degrees: the arcs in the compass constructions are drawn degree
// by degree up to these values plus a random overshoot, so they pass the exact vertex at 36.87° or
// 53.13°.
constexpr int AlphaGrad = 37;   // arctan(3/4) in whole degrees
constexpr int BetaGrad = 53;
// The exact angle opposite the 3-side, about 0.6435 rad; used where positions must meet exactly,
// e.g. the kit's 5-strip closing on the 4-strip's end and the slanted marks along the hypotenuse.
const double Alpha = std::atan2(3.0, 4.0);

// Linear interpolation: t = 0 gives a, t = 1 gives b, t = 0.5 the midpoint; the animations pass
// their share of progress as t.
QPointF Zwischen(QPointF a, QPointF b, double t)
{
    return a + (b - a) * t;
}

// The scalar form of Zwischen, used to turn angles and lengths from one stage's value to the next.
double Zw(double a, double b, double t)
{
    return a + (b - a) * t;
}

// A point at distance d in the direction w (mathematical sense, y up).
QPointF Hin(QPointF p, double w, double d)
{
    // The y term is subtracted because the screen's y grows downward: w = π/2, d = 10 from (0, 0)
    // gives about (0, −10), a point above on the screen; a negative w points below.
    return {p.x() + d * std::cos(w), p.y() - d * std::sin(w)};
}

// Distance of p from the origin; callers pass a difference of two points to get their distance.
double Laenge(QPointF p)
{
    return std::hypot(p.x(), p.y());
}

// Declared here so that the rope's geometry can use it; its body stands beside the rope code
// below.
void SeilBogen(QPointF P, QPointF Q, double l, QPointF innen, std::vector<QPointF> &aus);

} // namespace

// The fixed size of the control column, passed to the base frame by the constructor.
TRahmenMasse TFormKonstruktion4::Rahmenmasse()
{
    TRahmenMasse m;
    m.SpaltenBreite = 177;
    m.SpaltenHoehe = 473;
    return m;
}

// The instrument painter Ins draws on Image1's canvas; everything the steps draw goes through it
// or through Leinwand().
TFormKonstruktion4::TFormKonstruktion4() : TRahmen(Rahmenmasse()), Ins(Image1->Canvas()) {}

// Steps after step 0 for each method; the step button is offered while Schritt < this count, so
// Seil runs steps 0 to 8 and Geometrisch2 steps 0 to 9. The reminder and any other value get 0
// steps and thus no step button.
int TFormKonstruktion4::SchrittzahlFuer(int methode)
{
    switch (methode) {
    case Seil: return 8;
    case Baukasten: return 7;
    case Geometrisch1: return 8;
    case Geometrisch2: return 9;
    default: return 0;
    }
}

QString TFormKonstruktion4::Titel() const
{
    return Deutsch ? QStringLiteral("Satz des Pythagoras: Konstruktion eines rechten Winkels")
                   : QStringLiteral("Pythagoras´ Theorem: Constructing a Right Angle");
}

// The top of the room the drawings may use: the collapsed title panel is 105 pixels high (see
// auswahlZeigen), plus an 8-pixel gap; each scale function gets it as oben.
int TFormKonstruktion4::Oben() const
{
    // Beneath the title panel at its low height.
    return TafelImBild(PanelTitel).y() + 105 + 8;
}

// ---- scales ---------------------------------------------------------------------------------

int TFormKonstruktion4::EinheitGeometrisch(int w, int h, int oben, int methode)
{
    // The ground line lies max(E/2, 56) above the bottom; above it reach the compass at its
    // highest (compass and ruler: 3 units and its pen; given vertex and leg: the 5-unit arc at
    // 37 + 11 degrees, 3.72 units) and nothing may rise into the title panel.
    const double frei = h - oben;
    // Each bound is a room the compass picture must fit: Geometrisch1 needs 3.5 units plus 8
    // pixels and 3 units plus 64; Geometrisch2 4.22 units plus 4 and 3.72 units plus 60. With h =
    // 900 and oben = 120, Geometrisch1 gets min(772/3.5, 716/3) ≈ 220.6.
    double grenze;
    if (methode == Geometrisch1)
        grenze = qMin((frei - 8) / 3.5, (frei - 64) / 3.0);
    else
        grenze = qMin((frei - 4) / 4.22, (frei - 60) / 3.72);
    // Half the unit is limited by the width (w/14, so the unit is at most w/7) and by the height
    // bound; doubling makes the unit even and at least 2, so E/2 in the ground line is exact.
    const int halb = qMin(w / 14, Abschneiden(grenze / 2));
    return 2 * qMax(1, halb);
}

// The 3-strip's angle after its turn in kit step 2 (y up): 60° in variant 1, 0.62π ≈ 111.6°
// otherwise, i.e. leaning left past upright; step 4 turns it on to 90°.
double TFormKonstruktion4::Winkel3(int variante) const
{
    return variante == 1 ? Pi / 3 : 0.62 * Pi;
}

// The 5-strip's downward tilt reached in kit step 3: 43° in variant 2, 0.33π ≈ 59.4° in variant 3,
// none in variant 1; step 4 turns it to Alpha.
double TFormKonstruktion4::Neigung5(int variante) const
{
    switch (variante) {
    case 2: return 43 * Pi / 180;
    case 3: return 0.33 * Pi;
    default: return 0;
    }
}

// Static, so it repeats Winkel3 and Neigung5 inline. In units (y down) it samples 201 shares t of
// step 3 (the strip's start sliding from (0, d) to the 3-strip's top while tilting) and of step 4
// (both strips turning), keeping the largest y of the 5-strip's right end.
double TFormKonstruktion4::KitTiefe(int variante)
{
    // The 5-strip's right end below the joint, in units, while it is attached (step 3) and while
    // the triangle closes (step 4): the deepest point of both motions.
    const double w3 = variante == 1 ? Pi / 3 : 0.62 * Pi;
    const double n5 = variante == 2 ? 43 * Pi / 180 : variante == 3 ? 0.33 * Pi : 0;
    // A third of a unit exactly, the shift of step 1; StreifenLage uses Einheit / 3 in whole
    // pixels, so the two can differ by under a pixel.
    const double d = 1.0 / 3;
    const QPointF F3(std::cos(w3) * 3, -std::sin(w3) * 3);
    // Starting at d covers the 5-strip's own start, which sits d below the joint from step 1 on.
    // In variant 1 nothing goes deeper: step 4 ends at −3 + 5·sin(Alpha) = 0, so the result is
    // 1/3.
    double tief = d;
    for (int i = 0; i <= 200; ++i) {
        const double t = i / 200.0;
        const QPointF s3 = Zwischen(QPointF(0, d), F3, t);
        // The end of step 3 in variant 2 gives −3·sin(0.62π) + 5·sin 43° ≈ −2.79 + 3.41 ≈ 0.62
        // units below the joint; intermediate t may reach lower.
        tief = qMax(tief, s3.y() + 5 * std::sin(n5 * t));
        const double a3 = Zw(w3, Pi / 2, t), a5 = Zw(n5, Alpha, t);
        tief = qMax(tief, -3 * std::sin(a3) + 5 * std::sin(a5));
    }
    return tief;
}

// The kit's unit: at most a seventh of the width less 32 pixels, at least 8 pixels, and limited by
// the height the kit needs above and below the joint.
int TFormKonstruktion4::EinheitBaukasten(int w, int h, int oben, int variante)
{
    // Above the joint: the 3-strip upright and the red right angle 100 pixels beyond it. Below
    // it: the spread 5-strip (variant 1) or the tilted 5-strip's end (variants 2 and 3).
    const double frei = h - oben;
    const int breit = (w - 32) / 7;
    // Equal to (frei − 104)/(3 + 2/3): 3 units of upright strip and 2/3 unit more, plus 104 pixels
    // for the red angle's arm and margins.
    double grenze = (frei - 104) * 3 / 11;
    // Variants 2 and 3 reach lower below the joint, so KitTiefe's depth in units enters the second
    // bound with 121 pixels of margin.
    if (variante != 1)
        grenze = qMin((frei - 93) / (3 + 2.0 / 3), (frei - 121) / (3 + KitTiefe(variante)));
    return qMax(8, qMin(breit, Abschneiden(grenze)));
}

int TFormKonstruktion4::EinheitSeil(int w, int h, int oben)
{
    // The spool rolls 12.7 units from 1.1 units on: with its radius of one unit it ends 14.8
    // units from the left, so a unit is a fifteenth of the width. Above the ground the rope's
    // circle and triangle reach about 4.7 units (a slack side that would sag below the ground
    // lifts the rope).
    const int y0 = h / 3 * 2;
    return qMax(8, qMin(w / 15, Abschneiden((y0 - oben - 8) / 4.7)));
}

// ---- window ---------------------------------------------------------------------------------

void TFormKonstruktion4::FormCreate()
{
    // Builds the control column (step number, animation panel, step buttons), the title panel with
    // the choice, and the hidden reminder panel, then wires their signals.
    auto *col = PanelSimulation;
    PanelSchrittNr = new TPanel(col);
    PanelSchrittNr->setGeometry(8, 8, 162, 33);
    PanelSchrittNr->SetzeBevel(TBevel::Keine, TBevel::Gesenkt, 1);
    PanelSchrittNr->SetzeFarbe(FarbeAus(FarbePanel));

    PanelSimulation2 = new TPanel(col);
    PanelSimulation2->setGeometry(7, 64, 162, 137);
    PanelSimulation2->SetzeBevel(TBevel::Keine, TBevel::Gesenkt, 1);
    PanelSimulation2->SetzeFarbe(FarbeAus(FarbePanel));
    Panel1 = new TPanel(PanelSimulation2);
    Panel1->setGeometry(8, 8, 145, 25);
    Panel1->SetzeBevel(TBevel::Keine, TBevel::Keine, 1);
    Panel1->SetzeFarbe(FarbeAus(FarbePanel));
    Panel1->SetzeCaption(QStringLiteral("Animation"));
    TrackBarTempo = new TTempoLeiste(PanelSimulation2, 1, 4, 3, true);
    TrackBarTempo->Platzieren(4, 40, 109);
    TrackBarTempo->Beschriftung->setFont(SchriftPunkte(8, true));
    BitBtnStop = new TBitBtn(PanelSimulation2);
    BitBtnStop->setGeometry(9, 104, 144, 25);
    BitBtnStop->SetzeGlyph(Bilddatei(QStringLiteral(":/bilder/glyph_pause.png")).scaled(18, 18, Qt::KeepAspectRatio, Qt::SmoothTransformation));

    // Makes a step button 161 pixels wide in the column; g > 0 scales its glyph to g × g pixels, g
    // = 0 keeps the image's own size.
    auto knopf = [col](int y, int h, const char *glyph, int g) {
        auto *b = new TBitBtn(col);
        b->setGeometry(8, y, 161, h);
        QPixmap p{QString::fromLatin1(glyph)};
        b->SetzeGlyph(g > 0 ? p.scaled(g, g, Qt::KeepAspectRatio, Qt::SmoothTransformation) : p);
        b->setCursor(Qt::PointingHandCursor);
        return b;
    };
    BitBtnWeiter = knopf(232, 73, ":/bilder/glyph_weiter.png", 0);
    BitBtnWeiter->Lage = TGlyphLage::Oben;
    BitBtn1Zurueck = knopf(328, 41, ":/bilder/glyph_zurueck.png", 24);
    BitBtnGanzZurueck = knopf(376, 41, ":/bilder/glyph_beginn.png", 24);
    BitBtnAbbrechen = knopf(424, 41, ":/bilder/glyph_ende.png", 24);
    StandardButton = BitBtnWeiter;

    // Title with the choice: at the top of the drawing surface, right of the date.
    const int titelLinks = qMax(16, PanelDatum->geometry().right() + 1 + 8);
    // Its width reaches to 8 pixels before the drawing surface's right edge and no more than 800
    // pixels.
    const int tb = qMin(Image1->geometry().right() + 1 - 8 - titelLinks, 800);
    PanelTitel = new TPanel(this);
    PanelTitel->SetzeFarbe(FarbeAus(FarbePanel));
    PanelTitel->SetzeBevel(TBevel::Gesenkt, TBevel::Erhoben, 1);
    // 289 is the open height: the radio group ends at 104 + 177 = 281, plus 8. The collapsed
    // height 105 is the second title's bottom 56 + 41, plus 8.
    PanelTitel->setGeometry(titelLinks, 16, tb, 289);
    PanelTitel1 = new TPanel(PanelTitel);
    PanelTitel1->setGeometry(8, 8, tb - 16, 41);
    PanelTitel1->SetzeBevel(TBevel::Keine, TBevel::Keine, 0);
    PanelTitel1->SetzeFarbe(FarbeAus(FarbePanel));
    PanelTitel1->SetzeSchriftfarbe(clKastanie);
    PanelTitel1->setFont(SchriftPunkte(18, true));
    PanelTitel2 = new TPanel(PanelTitel);
    PanelTitel2->setGeometry(8, 56, tb - 16, 41);
    PanelTitel2->SetzeBevel(TBevel::Keine, TBevel::Gesenkt, 1);
    PanelTitel2->SetzeFarbe(FarbeAus(FarbePanel));
    PanelTitel2->SetzeSchriftfarbe(clPurpur);
    PanelTitel2->setFont(SchriftPunkte(13, true));
    PanelTitel2->hide();
    RadioGroup1 = new TRadioGruppe(PanelTitel);
    RadioGroup1->setGeometry(8, 104, tb - 16, 177);
    RadioGroup1->setFont(SchriftPunkte(11, true));
    RadioGroup1->SetzeItems({QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4")});

    // The reminder of theorem and converse (laid out with its text, kehrsatzAnordnen).
    PanelKehrsatz = new TPanel(this);
    PanelKehrsatz->SetzeFarbe(FarbeAus(FarbePanel));
    PanelKehrsatz->SetzeBevel(TBevel::Gesenkt, TBevel::Erhoben, 1);
    RichEditKehrsatz = new TRichEdit(PanelKehrsatz);
    RichEditKehrsatz->setReadOnly(true);
    RichEditKehrsatz->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    BitBtnKehrssatzLoeschen = new TBitBtn(PanelKehrsatz);
    BitBtnKehrssatzLoeschen->SetzeGlyph(Bilddatei(QStringLiteral(":/bilder/glyph_loeschen.png")));
    BitBtnKehrssatzLoeschen->setCursor(Qt::PointingHandCursor);
    PanelKehrsatz->hide();

    connect(BitBtnWeiter, &QAbstractButton::clicked, this, &TFormKonstruktion4::BitBtnWeiterClick);
    connect(BitBtn1Zurueck, &QAbstractButton::clicked, this, &TFormKonstruktion4::BitBtn1ZurueckClick);
    connect(BitBtnGanzZurueck, &QAbstractButton::clicked, this, &TFormKonstruktion4::BitBtnGanzZurueckClick);
    connect(BitBtnAbbrechen, &QAbstractButton::clicked, this, &TFormKonstruktion4::BitBtnAbbrechenClick);
    connect(BitBtnStop, &QAbstractButton::clicked, this, &TFormKonstruktion4::BitBtnStopClick);
    connect(BitBtnKehrssatzLoeschen, &QAbstractButton::clicked, this, &TFormKonstruktion4::BitBtnKehrssatzLoeschenClick);
    connect(TrackBarTempo, &TTempoLeiste::Geaendert, this, &TFormKonstruktion4::TrackBarTempoChange);
    connect(Image1, &TBild::Klick, this, &TFormKonstruktion4::Image1Click);
    connect(RadioGroup1, &TRadioGruppe::Klick, this, &TFormKonstruktion4::RadioGroup1Click);
    // A click on the chosen item chooses it again (a new variant of the kit, the reminder again):
    // the item's button reports the click before the group, while the group still names it.
    for (int i = 0; i < RadioGroup1->Anzahl(); ++i)
        connect(RadioGroup1->Knopf(i), &QAbstractButton::clicked, this, [this, i] {
            // While a step draws, a click on the chosen item does nothing, so the running step is
            // not torn down by a repeated choice.
            if (RadioGroup1->ItemIndex() == i && !Zeichnet)
                RadioGroup1Click(i);
        });
    // The classroom keys; on an item of the choice the arrows and Space keep choosing items.
    new TFensterTasten(this, [this](QKeyEvent *e, QWidget *ziel) {
        // Returning false leaves these keys to the radio button, so the arrows keep moving between
        // items instead of stepping the drawing.
        if (qobject_cast<QRadioButton *>(ziel) &&
            (e->key() == Qt::Key_Space || e->key() == Qt::Key_Left || e->key() == Qt::Key_Right))
            return false;
        return SchrittTaste(e, {BitBtnWeiter, BitBtn1Zurueck, BitBtnGanzZurueck, BitBtnStop, {}});
    });

    // Defaults for the ruler in steps of 2·width/60 pixels, 20 of them: a 1200-pixel surface gives
    // Teilung 40 and a ruler 800 pixels long. geometrischAnfang sets both again from the scale.
    Linealbreite = Image1->width() * 2 / 60 * 20;
    Teilung = Linealbreite / 20;
    // Animation runs only while the tempo slider is below its maximum; at the maximum each step is
    // drawn at once.
    AnimierenGemeinsam = TrackBarTempo->Position() < TrackBarTempo->Maximum();
    CaptionsDeutschEnglisch();
    ZeigeButtons(false);
}

// The captions of the five choices; item 2 ends with its variant list, which titel2Text cuts off.
QString TFormKonstruktion4::itemText(int i) const
{
    const bool d = Deutsch;
    switch (i) {
    case 0: return d ? QStringLiteral("Zur Erinnerung: Satz und Kehrsatz") : QStringLiteral("Let´s remember: A theorem and its converse theorem");
    case 1: return d ? QStringLiteral("Wie die alten Ägypter: Mit einem Seil") : QStringLiteral("Like the ancient Egyptians: With a rope");
    case 2: return d ? QStringLiteral("Spielerisch: Mit einem Metallbaukasten  1 2 3")
                     : QStringLiteral("Playing like children: With a metal construction kit  1  2  3");
    case 3: return d ? QStringLiteral("Geometrisch 1: Nur mit Zirkel und Lineal") : QStringLiteral("Geometrically 1: Using only a compass and a ruler");
    default: return d ? QStringLiteral("Geometrisch 2: Scheitel und ein Schenkel sind vorgegeben")
                      : QStringLiteral("Geometrically 2: Vertex and one leg are given");
    }
}

QString TFormKonstruktion4::titel2Text() const
{
    // For the kit the list "1 2 3" (German) or "1  2  3" (English) is chopped by its length and
    // the chosen variant appended, so the second title names one variant, e.g. "...construction
    // kit    2".
    QString t = itemText(Methode);
    if (Methode == Baukasten) {
        const QString liste = Deutsch ? QStringLiteral("1 2 3") : QStringLiteral("1  2  3");
        t.chop(liste.size());
        t += QStringLiteral("  ") + QString::number(Variante);
    }
    return t;
}

void TFormKonstruktion4::TexteSchreiben()
{
    const bool d = Deutsch;
    BitBtn1Zurueck->setText(d ? QStringLiteral("&Schritt zur&ück") : QStringLiteral("Step back&ward"));
    BitBtnGanzZurueck->setText(d ? QStringLiteral("zum &Beginn") : QStringLiteral("to the &beginning"));
    BitBtnAbbrechen->setText(d ? QStringLiteral("abbrechen") : QStringLiteral("cancel"));
    BitBtnKehrssatzLoeschen->setText(d ? QStringLiteral("löschen") : QStringLiteral("clear"));
    PauseKnopfBeschriften(BitBtnStop);
    TrackBarTempo->SetzeBeschriftung(d ? QStringLiteral("langsam    schnell") : QStringLiteral("slowly       fast"));
    Benennen(PanelSimulation2, d ? QStringLiteral("Animation: Tempo und Pause") : QStringLiteral("Animation: speed and pause"));
    Benennen(TrackBarTempo->Slider, d ? QStringLiteral("Tempo der Animation") : QStringLiteral("Speed of the animation"));
    TrackBarTempo->UpDown->Benennen(d ? QStringLiteral("langsamer") : QStringLiteral("slower"),
                                    d ? QStringLiteral("schneller") : QStringLiteral("faster"));
    PanelTitel1->SetzeCaption(d ? QStringLiteral("Konstruktion eines rechten Winkels") : QStringLiteral("Constructing A Right Angle"));
    RadioGroup1->SetzeItems({itemText(0), itemText(1), itemText(2), itemText(3), itemText(4)});
    // Only after a choice does the second title have something to name; before it, the panel stays
    // hidden and keeps its text.
    if (Gewaehlt)
        PanelTitel2->SetzeCaption(titel2Text());
    schreibeKehrsatz();
    kehrsatzAnordnen();
    ZeigeButtons(Zeichnet);
}

void TFormKonstruktion4::kehrsatzAnordnen()
{
    // 801 x 583, centred on the drawing surface, beneath the title panel (which names the chosen
    // item) and above the bottom; higher where the text needs it and the surface has room, so
    // that a scroll bar shows only where the screen is too low for the whole text.
    const QRect bild = Image1->geometry();
    const int kb = qMin(801, bild.width() - 16);
    const int oben = PanelTitel->y() + 105 + 8;
    const int unten = bild.bottom() + 1 - 8;
    const int platz = qMax(120, unten - oben);
    const int noetig = TextboxHoehe(RichEditKehrsatz, kb - 16) + 56;
    const int kh = qMin(qMax(583, noetig), platz);
    // Vertically centred on the picture, but not above 16 pixels or the title's bottom, and not so
    // low that it passes unten unless that would put it above oben. Example: picture height 900,
    // kh 583, oben 121, unten 892: centre (900 − 583 − 16)/2 = 150, limit 892 − 583 = 309, so top
    // 150.
    const int ko = qMin(qMax(qMax((BildHoehe - kh - 16) / 2, 16), oben), qMax(oben, unten - kh));
    // Centred horizontally in the width left beside the 177-pixel column and margins, at least 16
    // pixels from the left edge.
    PanelKehrsatz->setGeometry(qMax(16, (BildBreite - 177 - kb - 48) / 2), ko, kb, kh);
    RichEditKehrsatz->setGeometry(8, 8, kb - 16, kh - 56);
    BitBtnKehrssatzLoeschen->setGeometry(kb - 113, kh - 41, 105, 33);
}

void TFormKonstruktion4::schreibeKehrsatz()
{
    // Rewrites the reminder's whole text in the current language: title, the theorem, its
    // converse, how premise and conclusion swap, and the combined statement.
    TRichEdit *r = RichEditKehrsatz;
    const bool d = Deutsch;
    constexpr TColor farbe = 0xA05066, titel = 0x000080, rot = 0x0000FF, orange = 0x4080FF;
    r->Leeren();
    r->SetzeHintergrund(0xBFFFFF);
    r->SetzeStandard(farbe, 18);
    // An empty 6-point paragraph serves as the gap between blocks.
    auto abstand = [r] { r->Absatz(QStringLiteral(" "), farbe, 6, false); };
    abstand();
    r->Absatz(d ? QStringLiteral("          Satz und Kehrsatz") : QStringLiteral("     The Converse To A Theorem"), titel, 24, true);
    abstand();
    r->Absatz(d ? QStringLiteral("Der Satz, der in anderen Teilen dieses Programmes bewiesen wird, lautet - etwas ausführlicher formuliert:")
                : QStringLiteral("The theorem proved in other parts of this program may be expressed in the following sentence:"),
              titel, 18, true);
    abstand();
    r->Absatz(d ? QStringLiteral("  Wenn ein Dreieck einen rechten Winkel besitzt,") : QStringLiteral("  If a triangle possesses a right angle"), rot, 18, true);
    r->Absatz(d ? QStringLiteral("     dann ist die Summe der beiden Kathetenquadrate")
                : QStringLiteral("     then the sum of the areas of the squares of the two catheti"),
              orange, 18, true);
    r->Absatz(d ? QStringLiteral("        gleich dem Quadrat über der Hypotenuse.") : QStringLiteral("        equals the square of the hypotenuse."),
              orange, 18, true);
    abstand();
    r->Absatz(d ? QStringLiteral("Im Folgenden wird die Umkehrung dieses Satzes gebraucht:")
                : QStringLiteral("Here we take advantage of the theorem converse to that sentence:"),
              orange, 18, true);
    abstand();
    r->Absatz(d ? QStringLiteral("  Wenn in einem Dreieck die Summe der beiden Kathetenquadrate")
                : QStringLiteral("  If in a triangle the sum of the areas of the squares of the two catheti"),
              rot, 18, true);
    r->Absatz(d ? QStringLiteral("        gleich dem Quadrat über der Hypotenuse ist,") : QStringLiteral("        equals the square of the hypotenuse"),
              rot, 18, true);
    r->Absatz(d ? QStringLiteral("     dann besitzt es einen rechten Winkel.") : QStringLiteral("     then it possesses a right angle."), orange,
              18, true);
    abstand();
    r->Absatz(d ? QStringLiteral("Grob gesagt: Die Voraussetzung des Satzes (im \"Wenn-Satz\" enthalten) wird zur Behauptung des "
                                 "Kehrsatzes (also dort im \"Dann-Satz\" zu finden) und umgekehrt.")
                : QStringLiteral("You see: The premise (in the \"IF\"-part) is exchanged for the conclusion (in the \"THEN\"-part) and vice versa."),
              orange, 18, true);
    abstand();
    r->Absatz(d ? QStringLiteral("Beide Sätze tragen den Namen des Pythagoras und lassen sich auch zu einem zusammenfassen:")
                : QStringLiteral("Both theorems are called by the name of Pythagoras and may be combined into a single one:"),
              orange, 18, true);
    r->Absatz(d ? QStringLiteral("In einem Dreieck ist die Summe der Quadrate der beiden kleineren Seiten genau dann gleich dem "
                                 "Quadrat der größeren, wenn es einen rechten Winkel besitzt.")
                : QStringLiteral("In a triangle the sum of the areas of the squares of the two smaller sides equals the square of the "
                                 "largest one if and only if the triangle possesses a right angle."),
              rot, 18, true);
    r->NachOben();
}

// A new run or a return to an earlier step must not start paused, so the pause state and the pause
// button's caption are reset together.
void TFormKonstruktion4::pauseZuruecksetzen()
{
    PauseFlag() = false;
    PauseKnopfBeschriften(BitBtnStop);
}

void TFormKonstruktion4::bildLoeschen()
{
    Z.Leeren(FarbeAus(FarbeHintergrund));
}

void TFormKonstruktion4::fokusAbgeben(QWidget *w)
{
    // Qt would hand the focus of a control that is disabled or hidden to the next one in the
    // chain as if the user had chosen it with Tab; that may be the back button, and Return would
    // then leave the window. The window itself keeps it instead: Return then means the next step,
    // where there is one, and nothing while a step is drawn.
    QWidget *f = focusWidget();
    // Acts only when the focus lies on w or inside it and is not the window itself; otherwise the
    // focus is left where the user put it.
    if (f && f != this && (f == w || w->isAncestorOf(f)))
        setFocus(Qt::OtherFocusReason);
}

// Opens the title panel to its full 289 pixels with the choice, or collapses it to 105 with the
// choice hidden; before hiding, the focus is taken off the choice.
void TFormKonstruktion4::auswahlZeigen(bool zeigen)
{
    if (!zeigen)
        fokusAbgeben(RadioGroup1);
    PanelTitel->resize(PanelTitel->width(), zeigen ? 289 : 105);
    RadioGroup1->setVisible(zeigen);
    // Raised so the title panel stays above the drawing surface and the reminder panel.
    PanelTitel->raise();
}

// Sets the step buttons for the current step and for whether a step is drawing (busy): while busy
// only the pause button is usable, otherwise the buttons the step allows are shown.
void TFormKonstruktion4::ZeigeButtons(bool busy)
{
    const bool d = Deutsch;
    // Caption of the step button: "first" at step 0, "last" when the next step is the final one
    // (Seil at Schritt 7 of 8), otherwise "next"; at Schritt == SchrittZahl the button is hidden.
    if (Schritt == 0)
        BitBtnWeiter->setText(d ? QStringLiteral("erster &Schritt") : QStringLiteral("first &Step"));
    else if (Schritt == SchrittZahl - 1)
        BitBtnWeiter->setText(d ? QStringLiteral("letzter &Schritt") : QStringLiteral("last &Step"));
    else
        BitBtnWeiter->setText(d ? QStringLiteral("nächster &Schritt") : QStringLiteral("next &Step"));
    const bool konstruktion = Gewaehlt && Methode != Erinnerung;
    const bool weiter = Schritt < SchrittZahl;
    // Step back also at step 0 while the choice is hidden: it brings the choice back.
    const bool zurueck = Schritt > 0 || (konstruktion && RadioGroup1->isHidden());
    // The jump to the beginning shows only from step 2 on; from step 1 the step-back button does
    // the same.
    const bool beginn = Schritt > 1;
    // A control that goes out of use does not pass the focus on along the chain.
    if (busy || !weiter)
        fokusAbgeben(BitBtnWeiter);
    if (busy || !zurueck)
        fokusAbgeben(BitBtn1Zurueck);
    if (busy || !beginn)
        fokusAbgeben(BitBtnGanzZurueck);
    // The pause button is usable only while busy, so it gives up the focus whenever nothing draws.
    if (!busy)
        fokusAbgeben(BitBtnStop);
    if (busy || !konstruktion)
        fokusAbgeben(BitBtnAbbrechen);
    if (busy)
        fokusAbgeben(RadioGroup1);
    BitBtnWeiter->setVisible(weiter);
    BitBtn1Zurueck->setVisible(zurueck);
    BitBtnGanzZurueck->setVisible(beginn);
    BitBtnWeiter->setEnabled(!busy);
    BitBtn1Zurueck->setEnabled(!busy);
    BitBtnGanzZurueck->setEnabled(!busy);
    BitBtnStop->setEnabled(busy);
    BitBtnAbbrechen->setEnabled(!busy && konstruktion);
    RadioGroup1->setEnabled(!busy);
    FlaggenSperren(busy);
    PanelSchrittNr->SetzeCaption((d ? QStringLiteral("Schritt  ") : QStringLiteral("Step  ")) + QString::number(Schritt) +
                                 QStringLiteral(" / ") + QString::number(SchrittZahl));
    const QString schritt = d ? QStringLiteral("Schritt %1 von %2").arg(Schritt).arg(SchrittZahl)
                              : QStringLiteral("Step %1 of %2").arg(Schritt).arg(SchrittZahl);
    Benennen(PanelSchrittNr, schritt);
    // When free, the focus goes to the step button, so Return draws the next step.
    if (!busy && !BitBtnWeiter->isHidden())
        BitBtnWeiter->setFocus();
}

void TFormKonstruktion4::FormActivate()
{
    // Shown: no item chosen, the choice open, nothing drawn.
    NeuerLauf();
    // Drawing ends and any older loop is outdated by NeuerLauf; the abort flag is cleared so the
    // next step can start freely.
    Zeichnet = false;
    AbbruchFlag() = false;
    pauseZuruecksetzen();
    AnimierenGemeinsam = TrackBarTempo->Position() < TrackBarTempo->Maximum();
    Methode = Erinnerung;
    Gewaehlt = false;
    Schritt = 0;
    SchrittZahl = 0;
    RadioGroup1->SetzeItemIndex(-1);
    PanelKehrsatz->hide();
    PanelSimulation->show();
    PanelTitel2->hide();
    auswahlZeigen(true);
    bildLoeschen();
    CaptionsDeutschEnglisch();
    ZeigeButtons(false);
}

void TFormKonstruktion4::FormClose()
{
    TRahmen::FormClose();
    pauseZuruecksetzen();
}

void TFormKonstruktion4::SpracheWaehlen(bool deutsch)
{
    // Captions only: what is written on the picture stays.
    Deutsch = deutsch;
    CaptionsDeutschEnglisch();
}

// An index below 0 comes from clearing the choice and selects nothing. Each real choice gets a
// fresh random variant, bounded to 1..3 by auswaehlen.
void TFormKonstruktion4::RadioGroup1Click(int index)
{
    if (index < 0)
        return;
    auswaehlen(index, Zufall(1, 3));
}

// Starts a method from scratch: clears picture and reminder, sets method and variant, draws the
// random overshoots and spool angle, then shows the reminder or draws step 0. Replays use the
// values fixed here, so the picture repeats exactly.
void TFormKonstruktion4::auswaehlen(int index, int variante)
{
    NeuerLauf();
    Zeichnet = false;
    // Set so that an animated loop still running from an earlier run throws at its next wait
    // instead of drawing on.
    AbbruchFlag() = true;
    pauseZuruecksetzen();
    bildLoeschen();
    fokusAbgeben(PanelKehrsatz);
    PanelKehrsatz->hide();
    PanelSimulation->show();
    Methode = qBound(0, index, 4);
    Variante = qBound(1, variante, 3);
    Gewaehlt = true;
    // The extra degrees each compass arc runs past its target vertex, so the arcs visibly cross;
    // restored states bound them to 3..11.
    for (int &u : Ueberstand)
        u = 3 + ZufallZahl(9);
    SpulenWinkel = ZufallReal() * Pi;
    // The group's index is set only when it differs, so a choice made by clicking is not set a
    // second time.
    if (RadioGroup1->ItemIndex() != Methode)
        RadioGroup1->SetzeItemIndex(Methode);
    // Ins.Umfang collects the rectangle of everything drawn; a new run starts it empty.
    Ins.Umfang = QRect();
    Bilder = 0;
    Schritt = 0;
    // The language the picture's texts are written in, fixed for this run until a step writes on a
    // picture without text.
    TextDeutsch = Deutsch;
    SchrittZahl = SchrittzahlFuer(Methode);
    PanelTitel2->SetzeCaption(titel2Text());
    PanelTitel2->show();
    // The reminder draws nothing: its panel replaces the column and the choice closes; the method
    // has 0 steps, so no step button appears.
    if (Methode == Erinnerung) {
        PanelKehrsatz->show();
        PanelKehrsatz->raise();
        fokusAbgeben(PanelSimulation);
        PanelSimulation->hide();
        auswahlZeigen(false);
        ZeigeButtons(false);
        return;
    }
    // Busy before drawing, so the controls are locked while step 0 may animate.
    ZeigeButtons(true);
    Zeichne(Methode, Variante, AnimierenGemeinsam, 0);
}

void TFormKonstruktion4::BitBtnWeiterClick()
{
    // Ignored while drawing, before a choice, or after the last step.
    if (Zeichnet || !Gewaehlt || Schritt >= SchrittZahl)
        return;
    NeuerLauf();
    ++Schritt;
    // A step that writes on a picture without text writes in the language chosen now.
    if (Methode == Geometrisch2 && (Schritt == 1 || Schritt == 9))
        TextDeutsch = Deutsch;
    auswahlZeigen(false);
    AbbruchFlag() = false;
    Zeichne(Methode, Variante, AnimierenGemeinsam, Schritt);
}

void TFormKonstruktion4::Image1Click()
{
    // A click on the picture acts as the step button, but only when that button is shown and
    // usable.
    if (BitBtnWeiter->isVisible() && BitBtnWeiter->isEnabled())
        BitBtnWeiterClick();
}

// Draws steps 0 to Schritt without animation. Step 0 recomputes scale and points, and later steps
// erase what earlier ones left by drawing over it, so only a replay from 0 rebuilds a consistent
// picture.
void TFormKonstruktion4::nachspielen()
{
    Ins.Umfang = QRect();
    for (int i = 0; i <= Schritt; ++i)
        Zeichne(Methode, Variante, false, i);
}

void TFormKonstruktion4::BitBtn1ZurueckClick()
{
    if (Zeichnet || !Gewaehlt || Methode == Erinnerung)
        return;
    NeuerLauf();
    AbbruchFlag() = true;
    pauseZuruecksetzen();
    // At step 0 the step-back button is offered only while the choice is hidden, and it brings the
    // choice back instead of stepping.
    if (Schritt == 0)
        auswahlZeigen(true);
    else
        --Schritt;
    bildLoeschen();
    ZeigeButtons(false);
    // The replayed texts are written in the language chosen now.
    TextDeutsch = Deutsch;
    nachspielen();
}

void TFormKonstruktion4::BitBtnGanzZurueckClick()
{
    if (Zeichnet || !Gewaehlt || Methode == Erinnerung)
        return;
    NeuerLauf();
    AbbruchFlag() = true;
    pauseZuruecksetzen();
    bildLoeschen();
    // Unlike Abbrechen, the choice stays closed: the method's starting picture alone is shown,
    // ready for step 1.
    auswahlZeigen(false);
    Schritt = 0;
    ZeigeButtons(false);
    TextDeutsch = Deutsch;
    nachspielen();
}

void TFormKonstruktion4::BitBtnAbbrechenClick()
{
    // Usable even while a step draws (no Zeichnet check), so it is the way out of a running
    // animation.
    if (!Gewaehlt || Methode == Erinnerung)
        return;
    // A loop still drawing belongs to an older run from here on and draws nothing more.
    NeuerLauf();
    Zeichnet = false;
    pauseZuruecksetzen();
    bildLoeschen();
    auswahlZeigen(true);
    Schritt = 0;
    TextDeutsch = Deutsch;
    // Replays step 0 only (Schritt is 0), leaving the method's starting picture behind the
    // reopened choice.
    nachspielen();
    ZeigeButtons(false);
    // With no item selected, a click on the same item is again a new choice.
    RadioGroup1->SetzeItemIndex(-1);
}

// Clearing the reminder brings back the column and the open choice.
void TFormKonstruktion4::BitBtnKehrssatzLoeschenClick()
{
    fokusAbgeben(PanelKehrsatz);
    PanelKehrsatz->hide();
    PanelSimulation->show();
    auswahlZeigen(true);
    ZeigeButtons(false);
}

void TFormKonstruktion4::BitBtnStopClick()
{
    // Toggles the pause and the button's caption; the waits of the running step observe it.
    PauseUmschalten(BitBtnStop);
}

void TFormKonstruktion4::TrackBarTempoChange()
{
    AnimierenGemeinsam = TrackBarTempo->Position() < TrackBarTempo->Maximum();
}

void TFormKonstruktion4::Zeichne(int methode, int variante, bool animiert, int schritt)
{
    // The draw functions read the member Variante set by auswaehlen.
    Q_UNUSED(variante);
    // Each draw is a new run: its number is kept, so the end of this call can tell whether a later
    // run started meanwhile.
    const int l = NeuerLauf();
    lauf = l;
    Zeichnet = true;
    ZeigeButtons(true);
    AbbruchFlag() = false;
    Ausfuehren([&] {
        switch (methode) {
        case Seil: ZeichneSeil(animiert, schritt); break;
        case Baukasten: ZeichneBaukasten(animiert, schritt); break;
        case Geometrisch1: ZeichneGeometrisch1(animiert, schritt); break;
        case Geometrisch2: ZeichneGeometrisch2(animiert, schritt); break;
        default: break;
        }
    });
    // Only the newest run unlocks the controls; a run outdated by a newer choice or by Abbrechen
    // must not reset buttons the newer run has set.
    if (l == LaufNr()) {
        Zeichnet = false;
        ZeigeButtons(false);
    }
}

TWartezeit TFormKonstruktion4::InstrumentWarten(int faktor) const
{
    // The wait per round grows with the tempo factor and never falls under 10 ms: faktor 50 with a
    // tempo factor of 3 gives 150 ms.
    return TWartezeit([this, faktor](int, int) { return qMax(faktor * Tempofaktor(), 10); });
}

TWartezeit TFormKonstruktion4::Millisekunden(int ms)
{
    return TWartezeit([ms](int, int) { return qMax(ms, 10); });
}

// Plays rounds until the round function returns false, each with the wait w when animated. If the
// abort flag is set afterwards, the animated step throws TLaufVeraltet to leave its draw function;
// replays never throw, so they always finish.
void TFormKonstruktion4::runden(const std::function<bool(int)> &runde, const TWartezeit &w, bool animiert)
{
    Anim.Solange(runde, w, animiert, animiert);
    if (animiert && AbbruchFlag())
        throw TLaufVeraltet{};
}

// Plays n frames (at least one), passing each frame's share of progress to zeichnen. Without
// animation no frames are drawn; every caller draws the final position itself afterwards.
void TFormKonstruktion4::gleiten(int n, const std::function<void(double)> &zeichnen, const TWartezeit &w, bool animiert)
{
    TAnimation a;
    a.Schritte = qMax(1, n);
    a.Warten = w;
    a.OhneAnimationZeichnen = false;
    a.Zeichnen = [&](const TTeilschritt &t) { zeichnen(t.Anteil); };
    Anim.Abspielen(a, animiert);
    if (animiert && AbbruchFlag())
        throw TLaufVeraltet{};
}

// A single wait in the animation, ended the same way as runden when the run was aborted.
void TFormKonstruktion4::innehalten(const TWartezeit &w, bool animiert)
{
    Anim.Innehalten(w, animiert);
    if (animiert && AbbruchFlag())
        throw TLaufVeraltet{};
}

QVariant TFormKonstruktion4::Zustand() const
{
    QVariantMap z;
    // −1 stands for no choice, which ZustandHerstellen turns back into the freshly shown window.
    z[QStringLiteral("methode")] = Gewaehlt ? Methode : -1;
    z[QStringLiteral("variante")] = Variante;
    z[QStringLiteral("schritt")] = Schritt;
    z[QStringLiteral("tempo")] = TrackBarTempo->Position();
    QVariantList u;
    for (int x : Ueberstand)
        u << x;
    z[QStringLiteral("ueberstand")] = u;
    z[QStringLiteral("spule")] = SpulenWinkel;
    z[QStringLiteral("textdeutsch")] = TextDeutsch;
    // Whether the choice is open, so that step 0 with or without the choice can be restored.
    z[QStringLiteral("auswahl")] = !RadioGroup1->isHidden();
    // The reminder of the converse stays on its panel until it is cleared.
    z[QStringLiteral("kehrsatz")] = !PanelKehrsatz->isHidden();
    return z;
}

void TFormKonstruktion4::ZustandHerstellen(const QVariant &zustand)
{
    QVariantMap z = ZustandsWerte(zustand);
    // A state given as text is restored with a fixed random seed ("saat", default 1), so a random
    // variant or overshoot not named comes out the same each time.
    if (zustand.typeId() == QMetaType::QString) {
        // A named picture is always the same picture.
        ZufallSaat(quint32(z.value(QStringLiteral("saat"), 1).toUInt()));
    }
    if (z.isEmpty())
        return;
    // After the activation that showing the window queued; at once when it has run.
    auto herstellen = [this, z] {
        // The queued restore does nothing if the window has been hidden meanwhile.
        if (!isVisible())
            return;
        if (z.contains(QStringLiteral("tempo")))
            TrackBarTempo->SetzePosition(z.value(QStringLiteral("tempo")).toInt());
        const int m = z.value(QStringLiteral("methode"), -1).toInt();
        // Out-of-range methods count as no choice.
        if (m < 0 || m > 4) {
            FormActivate(); // nothing chosen: the window as showing it leaves it
            return;
        }
        // Without a named variant a random one is drawn, repeatable under the seed above.
        const int v = z.contains(QStringLiteral("variante")) ? z.value(QStringLiteral("variante")).toInt() : Zufall(1, 3);
        auswaehlen(m, v);
        if (m == Erinnerung) {
            // The reminder stays shown unless the state says it was cleared.
            if (!z.value(QStringLiteral("kehrsatz"), true).toBool())
                BitBtnKehrssatzLoeschenClick();
            return;
        }
        const QVariantList u = z.value(QStringLiteral("ueberstand")).toList();
        // Stored overshoots are bounded to 3..11 degrees; missing entries keep the values
        // auswaehlen just drew, extra ones are ignored.
        for (int i = 0; i < int(Ueberstand.size()) && i < u.size(); ++i)
            Ueberstand[size_t(i)] = qBound(3, u[i].toInt(), 11);
        if (z.contains(QStringLiteral("spule")))
            SpulenWinkel = z.value(QStringLiteral("spule")).toDouble();
        TextDeutsch = z.value(QStringLiteral("textdeutsch"), Deutsch).toBool();
        // Outdates the step-0 draw that auswaehlen started before the replay runs.
        NeuerLauf();
        // A step beyond the method's count is cut back to its last step.
        Schritt = qBound(0, z.value(QStringLiteral("schritt")).toInt(), SchrittZahl);
        auswahlZeigen(Schritt == 0 && z.value(QStringLiteral("auswahl"), true).toBool());
        bildLoeschen();
        nachspielen();
        ZeigeButtons(false);
    };
    // Queued while showing's activation is still pending, so that activation's reset does not wipe
    // the restored picture.
    if (AktivierungAusstehend() || !isVisible())
        QMetaObject::invokeMethod(this, herstellen, Qt::QueuedConnection);
    else
        herstellen();
}

// ---- compass and ruler ----------------------------------------------------------------------

void TFormKonstruktion4::geometrischAnfang()
{
    // Shared step 0 of both compass constructions: scale, ground line, ruler division, and the
    // ruler and pencil laid at the left.
    const int w = Image1->width(), h = Image1->height();
    Einheit = EinheitGeometrisch(w, h, Oben(), Methode);
    // The ground line sits half a unit, at least 56 pixels, above the bottom, which
    // EinheitGeometrisch allowed for.
    Y0 = h - qMax(Einheit / 2, 56);
    // The ruler keeps its proportion to the construction where the height bounds the scale.
    Teilung = qMax(1, qMin(w * 2 / 60, Einheit * 7 / 30));
    Linealbreite = 20 * Teilung;
    Ins.Einheit = Einheit;
    Ins.Teilung = Teilung;
    Ins.Linealbreite = Linealbreite;
    // The pencil starts about 0.4 units and the ruler about 0.2 units from the left edge;
    // stiftZiehen uses the same starts.
    const int stiftStart = Einheit - Runden(0.6 * Einheit);
    const int linealStart = Einheit - Runden(0.8 * Einheit);
    Ins.Lineal(linealStart, Y0, true);
    Ins.Stift(stiftStart, Y0, true, 0.26 * Pi);
}

void TFormKonstruktion4::stiftZiehen(bool animiert, int ende)
{
    // The pencil draws the ground line along the ruler, which is moved on when the pencil nears
    // its end. Both instruments lie on the picture and leave nothing behind.
    const int start = Einheit - Runden(0.6 * Einheit);
    // The right-hand limit the moving ruler's end may not pass.
    const int grenze = Einheit + Runden(5.9 * Einheit);
    int rx = Einheit - Runden(0.8 * Einheit);
    Ins.Stift(start, Y0, false, 0.26 * Pi);
    Ins.Lineal(rx, Y0, false);
    auto linie = [&](int bis) { Ins.Linie(QPointF(start, Y0), QPointF(bis, Y0), Hell, 3); };
    if (animiert) {
        // The underlay saves the picture beneath the instruments (Merken) and puts it back
        // (Zuruecklegen), so pencil and ruler move without leaving traces.
        TUnterlage u(Image1->Canvas());
        int x = start;
        double w = 0.26 * Pi;
        auto zeigen = [&] {
            // The calls with their last argument true only measure the rectangle the instruments
            // would cover; it is saved before they are drawn.
            const QRect r = Ins.Lineal(rx, Y0, true, true) | Ins.Stift(x, Y0, true, w, true);
            u.Merken(r);
            Ins.Lineal(rx, Y0, true);
            Ins.Stift(x, Y0, true, w);
            ++Bilder;
        };
        zeigen();
        innehalten(InstrumentWarten(1), true);
        if (x < ende)
            runden(
                [&](int) {
                    // The pencil moves as many pixels per round as the tempo slider's position, at
                    // least one, and stops exactly at ende.
                    const int p = qMax(1, TrackBarTempo->Position());
                    const int neu = qMin(ende, x + p);
                    u.Zuruecklegen();
                    // The pencil tilts by 0.001 rad per pixel moved, a slight turn as it is drawn
                    // along.
                    w += 0.001 * (neu - x);
                    x = neu;
                    linie(x);
                    // The ruler moves on in jumps, the pencil waiting.
                    auto springen = [&] { return x - rx >= 4 * Teilung && rx + 10 * p + Linealbreite <= grenze; };
                    // Jumps start once the pencil is more than 14 of the ruler's 20 divisions
                    // along; with Teilung 46 that is past 644 pixels from the ruler's start.
                    if (x - rx > 14 * Teilung && springen()) {
                        runden(
                            [&](int sprung) {
                                // In the first jump the picture under the instruments was already
                                // put back at the start of the outer round.
                                if (sprung > 0)
                                    u.Zuruecklegen();
                                rx += 10 * p;
                                zeigen();
                                return springen();
                            },
                            InstrumentWarten(1), true);
                        u.Zuruecklegen();
                    }
                    zeigen();
                    return x < ende;
                },
                InstrumentWarten(1), true);
        u.Zuruecklegen();
    }
    // The final line is drawn in every mode, so a replay leaves the same ground line as the
    // animation.
    linie(ende);
}

void TFormKonstruktion4::bogenStueck(QPoint P, int r, int richtung, int grad)
{
    // One degree of the circle of radius r around P, from grad to grad + 1; richtung −1 mirrors it
    // to the left. Grad 0, richtung 1 runs from (P.x + r, P.y) to (P.x + r·cos 1°, P.y − r·sin
    // 1°).
    const double w0 = grad * Pi / 180, w1 = (grad + 1) * Pi / 180;
    const QPointF a(P.x() + richtung * r * std::cos(w0), P.y() - r * std::sin(w0));
    const QPointF b(P.x() + richtung * r * std::cos(w1), P.y() - r * std::sin(w1));
    Ins.Linie(a, b, Hell, 3);
}

void TFormKonstruktion4::KreisbogenZeichnen(QPoint P, int r, bool animiert, int richtung, int bis, int von)
{
    // The arc degree by degree, the compass turning with it when animated; the replay draws the
    // same pieces without the compass.
    Ins.Linie(P, QPointF(P.x() + richtung * r, Y0), clSchwarz, 3);
    Ins.Markierexy(P.x() + richtung * r, Y0, true);
    const int schenkel = Ins.SchenkelFuer(r);
    TUnterlage u(Image1->Canvas());
    auto zirkel = [&](int grad) {
        const double w = grad * Pi / 180;
        u.Merken(Ins.Zirkel(P, r, true, w, richtung, schenkel, true));
        Ins.Zirkel(P, r, true, w, richtung, schenkel);
        ++Bilder;
    };
    if (animiert) {
        // The compass is first shown at the start angle and held there for a moment.
        zirkel(von);
        innehalten(InstrumentWarten(200), true);
    }
    // One degree per round: the engine plays the rounds with the compass turning, or draws them at
    // once in a replay. Stopped while playing, the step ends after the wait, as at every wait.
    if (von < bis) {
        runden(
            [&](int k) {
                // Round k draws the degree from von + k to von + k + 1; the rounds end when that
                // reaches bis, so von −12 to bis 12 gives 24 pieces.
                const int g = von + k;
                if (animiert)
                    u.Zuruecklegen();
                bogenStueck(P, r, richtung, g);
                if (animiert)
                    zirkel(g + 1);
                return g + 1 < bis;
            },
            InstrumentWarten(50), animiert);
    }
    u.Zuruecklegen();
    // The centre is marked again, as the compass and the arc may have covered it.
    Ins.MarkiereP(P, true);
}

void TFormKonstruktion4::ZeichneGeometrisch1(bool animiert, int schritt)
{
    const int E = Einheit;
    auto zacken = [&](QPoint von, QPoint nach, QPoint gegenueber, int anzahl, TColor farbe, bool warten) {
        // Ticks 8 pixels long, perpendicular to the side, on the side away from the third vertex.
        const QPointF d = QPointF(nach - von) / Laenge(QPointF(nach - von));
        QPointF n(-d.y(), d.x());
        if (QPointF::dotProduct(n, QPointF(gegenueber - von)) > 0)
            n = -n;
        if (anzahl <= 0)
            return;
        // One tick per round, played with the instrument's wait where the ticks are counted out.
        runden(
            [&](int i) {
                // Ticks at every whole unit from von: five ticks on the 4-unit side A–C reach from
                // A to C, four on the 3-unit side B–C from B to C.
                const QPointF p = QPointF(von) + d * double(i * E);
                Ins.Linie(p, p + n * 8.0, farbe, 3);
                return i + 1 < anzahl;
            },
            InstrumentWarten(10), warten && animiert);
    };
    switch (schritt) {
    case 0:
        geometrischAnfang();
        // A and B lie 5 units apart on the ground; C = A + (3.2, 2.4) units upward, so |AC| =
        // √(3.2² + 2.4²) = 4 and |BC| = √(1.8² + 2.4²) = 3.
        A = QPoint(Einheit, Y0);
        B = QPoint(A.x() + 5 * Einheit, Y0);
        C = QPoint(A.x() + Runden(16.0 * Einheit / 5), Y0 - Runden(12.0 * Einheit / 5));
        break;
    case 1:
        stiftZiehen(animiert, Einheit + Runden(5.7 * Einheit));
        break;
    case 2:
        // The compass steps off five units from A: each arc lies one unit beyond p, so the last
        // one marks B.
        for (int i = 0; i <= 4; ++i) {
            const QPoint p(A.x() + i * E, Y0);
            Ins.MarkiereP(p, true);
            Ins.Linie(p, p + QPoint(E, 0), clSchwarz, 3);
            // The small arcs belong to the picture, also when it is drawn at once.
            KreisbogenZeichnen(p, E, animiert, 1, 12, -12);
        }
        Ins.MarkiereP(B, true);
        break;
    case 3:
        // The 4-unit arc around A runs from the ground to 37° plus overshoot, past C at 36.87°.
        KreisbogenZeichnen(A, 4 * E, animiert, 1, AlphaGrad + Ueberstand[0], 0);
        break;
    case 4:
        // The 3-unit arc around B runs leftward to 53° plus overshoot, past C at 53.13°; it
        // crosses the first arc at C.
        KreisbogenZeichnen(B, 3 * E, animiert, -1, BetaGrad + Ueberstand[1], 0);
        break;
    case 5:
        Ins.Linie(A, C, clSchwarz, 3);
        zacken(A, C, B, 5, clSchwarz, true);
        break;
    case 6:
        Ins.Linie(B, C, clSchwarz, 3);
        zacken(B, C, A, 4, clSchwarz, true);
        break;
    case 7:
        // By the converse, sides 3, 4 and 5 give the right angle at C between A and B.
        Ins.ZeichneRechtenWinkel(A, C, Rot, Runden(0.5 * E), B);
        Ins.Linie(A, C, Rot, 3);
        Ins.Linie(C, B, Rot, 3);
        break;
    case 8:
        // Step 8 redraws the ticks in the pencil's light colour and lays the finished triangle
        // over the construction lines.
        zacken(A, C, B, 5, Hell, false);
        zacken(B, C, A, 4, Hell, false);
        Ins.Linie(A, B, clSchwarz, 3);
        for (int i = 0; i <= 5; ++i)
            Ins.Markierexy(A.x() + i * E, Y0, false);
        Ins.Linie(A, C, Rot, 3);
        Ins.Linie(C, B, Rot, 3);
        break;
    default:
        break;
    }
}

void TFormKonstruktion4::ZeichneGeometrisch2(bool animiert, int schritt)
{
    const int E = Einheit;
    TCanvas &c = Leinwand();
    // Where the ground line drawn by the pencil ends; the texts are centred between C and this
    // point.
    const int stiftEnde = Einheit + Runden(5.7 * Einheit);
    // A text centred between C and the pencil's end, clear of the letter C beneath the vertex and
    // of the canvas's edge; where it is too wide for that room at its size, a smaller size.
    auto text = [&](const QString &t, int dy, int groesse, bool fett, TColor farbe, bool loeschen) {
        c.Font.Name = QStringLiteral("Comic Sans MS");
        c.Font.Groesse = 24;
        c.Font.Fett = true;
        // The left limit for texts is measured with the font of the letter C (24 point bold) so
        // text never runs into that letter.
        const int links = C.x() + (c.TextWidth(QStringLiteral("C")) + 1) / 2 + 16;
        const int rechts = Image1->width() - 16;
        c.Font.Groesse = groesse;
        c.Font.Fett = fett;
        int b = c.TextWidth(t);
        // The size shrinks one point at a time down to 10 until the text fits; below that it may
        // still be too wide.
        while (b > rechts - links && c.Font.Groesse > 10) {
            --c.Font.Groesse;
            b = c.TextWidth(t);
        }
        // Erasing writes the same text in the background colour on a solid background brush.
        c.Font.Farbe = loeschen ? FarbeAus(FarbeHintergrund) : farbe;
        c.Brush = TPinsel{FarbeAus(FarbeHintergrund), loeschen ? TPinselStil::Solid : TPinselStil::Leer};
        // Centred between C and the pencil's end, moved left if it would pass the right limit, but
        // never left of links: C.x = 400, end 1340, width 600 gives x = 570.
        const int x = qMax(links, qMin((C.x() + stiftEnde) / 2 - b / 2, rechts - b));
        c.TextOut(x, Y0 + dy, t);
        Ins.Umfang |= QRect(QPoint(x, Y0 + dy), c.TextExtent(t));
        // Later text output expects the solid brush again.
        c.Brush.Stil = TPinselStil::Solid;
    };
    // In the language the picture's texts were written in (step 2 erases the text of step 1).
    const QString text1 = TextDeutsch ? QStringLiteral("Dies soll ein Schenkel des rechten Winkels werden.")
                                      : QStringLiteral("This line is promised to be a leg of the wanted right angle.");
    // Four marks at C and 1, 2 and 3 units above it, the leg C–A.
    auto striche = [&](bool schwarz) {
        for (int i = 0; i <= 3; ++i)
            Ins.MarkiereXYW(C.x(), C.y() - i * E, schwarz, 90);
    };
    // The mark i units from B toward A along the hypotenuse, at the angle Alpha (y up).
    auto schraeg = [&](bool schwarz, int i) {
        Ins.MarkiereXYW(B.x() - Runden(i * E * std::cos(Alpha)), B.y() - Runden(i * E * std::sin(Alpha)), schwarz, AlphaGrad);
    };
    switch (schritt) {
    case 0:
        geometrischAnfang();
        // C with the given vertex and leg: B 4 units right on the ground, A 3 units straight above
        // C.
        C = QPoint(2 * Einheit, Y0);
        B = QPoint(C.x() + 4 * Einheit, Y0);
        A = QPoint(C.x(), Y0 - 3 * Einheit);
        break;
    case 1: {
        stiftZiehen(animiert, stiftEnde);
        Ins.MarkiereP(C, true);
        Ins.Linie(C, B, clSchwarz, 3);
        c.Font.Name = QStringLiteral("Comic Sans MS");
        c.Font.Groesse = 24;
        c.Font.Fett = true;
        c.Font.Farbe = clSchwarz;
        c.Brush.Stil = TPinselStil::Leer;
        const QSize g = c.TextExtent(QStringLiteral("C"));
        c.TextOut(C.x() - g.width() / 2, C.y() + 16, QStringLiteral("C"));
        Ins.Umfang |= QRect(QPoint(C.x() - g.width() / 2, C.y() + 16), g);
        c.Brush.Stil = TPinselStil::Solid;
        text(text1, 24, 16, false, FarbeText, false);
        break;
    }
    case 2:
        text(text1, 24, 16, false, FarbeText, true);
        Ins.MarkiereP(C, true);
        // The compass first marks one unit left of C, then one unit at a time from C to the right,
        // so B lies 4 units from C.
        KreisbogenZeichnen(C, E, animiert, -1, 6, -6);
        innehalten(InstrumentWarten(150), animiert);
        for (int i = 0; i <= 3; ++i)
            KreisbogenZeichnen(C + QPoint(i * E, 0), E, animiert, 1, 6, -6);
        break;
    case 3:
        // The 3-unit arc around C rises from the ground past the upright (90° plus overshoot)
        // through A.
        KreisbogenZeichnen(C, 3 * E, animiert, 1, 90 + Ueberstand[0], 0);
        break;
    case 4:
        // The 5-unit arc around B runs leftward to 37° plus overshoot; A, seen from B, lies at
        // 36.87°, where it crosses the first arc.
        KreisbogenZeichnen(B, 5 * E, animiert, -1, AlphaGrad + Ueberstand[1], 0);
        break;
    case 5:
        Ins.Linie(B, A, clSchwarz, 3);
        Ins.Linie(A, C, clSchwarz, 3);
        break;
    case 6:
        // One mark per round, with the instrument's wait when playing.
        runden(
            [&](int i) {
                Ins.MarkiereXYW(C.x(), C.y() - i * E, true, 90);
                return i < 3;
            },
            InstrumentWarten(100), animiert);
        break;
    case 7:
        // Rounds 0 to 5 mark B and the five units along B–A.
        runden(
            [&](int i) {
                schraeg(true, i);
                return i < 5;
            },
            InstrumentWarten(100), animiert);
        break;
    case 8:
        Ins.Linie(B, C, Rot, 3);
        Ins.Linie(C, A, Rot, 3);
        // Sides 3, 4 and 5 give the right angle at C, which lies on the given leg.
        Ins.ZeichneRechtenWinkel(B, C, Rot, Runden(0.7 * E), A);
        break;
    case 9:
        // Step 9 redraws the marks of steps 6 and 7 in their non-black form and lays the finished
        // legs over them.
        striche(false);
        for (int i = 0; i <= 5; ++i)
            schraeg(false, i);
        Ins.Linie(A, B, clSchwarz, 3);
        Ins.Linie(C - QPoint(E, 0), C, clSchwarz, 3);
        Ins.Linie(B, C, Rot, 3);
        Ins.Linie(C, A, Rot, 3);
        text(TextDeutsch ? QStringLiteral("Dies ist der vorgegebene Schenkel des rechten Winkels!")
                         : QStringLiteral("This line is the promised leg of the right angle!"),
             16, 16, true, Rot, false);
        break;
    default:
        break;
    }
}

// ---- the metal construction kit -------------------------------------------------------------

TFormKonstruktion4::TStreifenLage TFormKonstruktion4::StreifenLage(int s, double t) const
{
    // Positions of the three strips at stage s of the kit after share t of its motion; the joint
    // kitGelenk and the 4-strip stay fixed.
    const double E = Einheit;
    // Whole pixels: Einheit / 3 is integer division, e.g. 100 gives 33.
    const double d = Einheit / 3;
    const QPointF G = kitGelenk;
    const double w3 = Winkel3(Variante), n5 = Neigung5(Variante);
    TStreifenLage l;
    l.Gelenk = G;
    l.Ende4 = G + QPointF(4 * E, 0);
    // The 3-strip: its left end and angle; the 5-strip: its left end and angle (y up).
    QPointF s3 = G, s5 = G;
    double a3 = 0, a5 = 0;
    switch (s) {
    case 0:
        break;
    // Stage 1 spreads the strips: the 3-strip rises and the 5-strip sinks by d so they no longer
    // overlap the 4-strip.
    case 1:
        s3 = G + QPointF(0, -d * t);
        s5 = G + QPointF(0, d * t);
        break;
    // Stage 2 brings the 3-strip back to the joint while it turns to Winkel3.
    case 2:
        s3 = Zwischen(G + QPointF(0, -d), G, t);
        a3 = w3 * t;
        s5 = G + QPointF(0, d);
        break;
    // Stage 3 slides the 5-strip's start from below the joint to the 3-strip's top while it tilts
    // down by Neigung5.
    case 3:
        a3 = w3;
        s5 = Zwischen(G + QPointF(0, d), Hin(G, w3, 3 * E), t);
        a5 = -n5 * t;
        break;
    // Stage 4 turns the 3-strip upright and the 5-strip to −Alpha from its top: the end is then G
    // + (5·cos Alpha, 3 − 5·sin Alpha) units... i.e. G + (4E, 0), the 4-strip's end, closing the
    // triangle.
    default:
        a3 = Zw(w3, Pi / 2, t);
        a5 = Zw(-n5, -Alpha, t);
        s5 = Hin(G, a3, 3 * E);
        break;
    }
    l.Start3 = s3;
    l.Ende3 = Hin(s3, a3, 3 * E);
    l.Start5 = s5;
    l.Ende5 = Hin(s5, a5, 5 * E);
    return l;
}

void TFormKonstruktion4::streifenZeichnen(const TStreifenLage &l, bool mit3, bool mit4, bool mit5, bool sichtbar)
{
    // The 5-strip is drawn first and the 3-strip last, so the 3-strip lies on top.
    if (mit5)
        Ins.ZeichneStreifen(l.Start5, l.Ende5, 5, sichtbar);
    if (mit4)
        Ins.ZeichneStreifen(l.Gelenk, l.Ende4, 4, sichtbar);
    if (mit3)
        Ins.ZeichneStreifen(l.Start3, l.Ende3, 3, sichtbar);
}

void TFormKonstruktion4::schrauben(const TStreifenLage &l, int stufe)
{
    // Bolts: at the joint from step 2 on, at the top from step 3 on, at the 4-strip's end after step 4.
    if (stufe >= 2)
        Ins.ZeichneSchraube(l.Gelenk);
    if (stufe >= 3)
        Ins.ZeichneSchraube(l.Ende3);
    if (stufe >= 4)
        Ins.ZeichneSchraube(l.Ende4);
}

// Moves the strips marked mit3 and mit5 from their position at the end of stage − 1 to the end of
// stage, over bilder frames with ms milliseconds each when animated.
void TFormKonstruktion4::streifenBewegen(bool animiert, int stufe, int bilder, int ms, bool mit3, bool mit5)
{
    // The moving strips are erased where the previous step left them; the fixed strips and the
    // bolts are drawn again; then the moving strips lie on the picture frame by frame.
    const TStreifenLage vorher = StreifenLage(stufe - 1, 1);
    streifenZeichnen(vorher, mit3, false, mit5, false);
    // The fixed strips are redrawn, as erasing the moving ones may have cut them.
    streifenZeichnen(vorher, !mit3, true, !mit5, true);
    auto lage = [&](double t, bool messen) {
        const TStreifenLage l = StreifenLage(stufe, t);
        QRect r;
        if (messen) {
            if (mit5)
                r |= Ins.ZeichneStreifen(l.Start5, l.Ende5, 5, true, true);
            if (mit3)
                r |= Ins.ZeichneStreifen(l.Start3, l.Ende3, 3, true, true);
            return r;
        }
        streifenZeichnen(l, mit3, false, mit5, true);
        // While moving, only the bolts of the previous stage are shown; the new bolt appears once
        // the stage ends.
        schrauben(l, stufe - 1);
        return r;
    };
    if (animiert) {
        TUnterlage u(Image1->Canvas());
        gleiten(
            bilder,
            [&](double t) {
                u.Zuruecklegen();
                u.Merken(lage(t, true));
                lage(t, false);
                ++Bilder;
            },
            Millisekunden(ms), true);
        u.Zuruecklegen();
    }
    lage(1, false);
    // Drawn after the final position so the new bolt lies on top of the strips.
    schrauben(StreifenLage(stufe, 1), stufe);
}

void TFormKonstruktion4::ZeichneBaukasten(bool animiert, int schritt)
{
    // Frame counts and waits grow with the tempo factor, so a slower tempo gives more and longer
    // frames.
    const int tf = Tempofaktor();
    switch (schritt) {
    case 0: {
        const int w = Image1->width(), h = Image1->height();
        Einheit = EinheitBaukasten(w, h, Oben(), Variante);
        Ins.Einheit = Einheit;
        const int E = Einheit;
        if (Variante == 1) {
            // Variant 1 places the joint half a unit from the left, two thirds of a unit above the
            // bottom.
            kitGelenk = QPointF(E / 2, h - 2 * (E / 3));
        } else {
            const double tiefe = KitTiefe(Variante);
            // Variants 2 and 3 move the joint right by a unit and up far enough that the 5-strip's
            // deepest point (KitTiefe) plus 17 pixels stays on the surface.
            kitGelenk = QPointF(E + E / 2, qMin(h - 2 * (E / 3) + 11, h - 4 - int(std::ceil(tiefe * E)) - 13));
        }
        streifenZeichnen(StreifenLage(0, 0), true, true, true, true);
        break;
    }
    case 1:
        streifenBewegen(animiert, 1, 20 * tf, 5 * tf, true, true);
        break;
    case 2:
        streifenBewegen(animiert, 2, 60 * tf, 3 * tf, true, false);
        break;
    case 3:
        streifenBewegen(animiert, 3, 60 * tf, 3 * tf, false, true);
        break;
    case 4:
        streifenBewegen(animiert, 4, 60 * tf, 10 * tf, true, true);
        break;
    case 5: {
        // Step 5 traces the two legs along the strips and marks the right angle at the joint.
        const TStreifenLage l = StreifenLage(4, 1);
        Ins.Linie(l.Gelenk, l.Ende4, Schraube, 3);
        Ins.Linie(l.Gelenk, l.Ende3, Schraube, 3);
        Ins.ZeichneRechtenWinkel(Ganz(l.Ende4), Ganz(l.Gelenk), Schraube, Runden(0.9 * Einheit), Ganz(l.Ende3));
        schrauben(l, 4);
        break;
    }
    case 6:
    case 7: {
        const TStreifenLage l = StreifenLage(4, 1);
        if (schritt == 7)
            bildLoeschen();
        // Steps 6 and 7 draw a red right angle 12 pixels left of and below the joint, its arms 100
        // pixels beyond the strips; step 7 first clears the kit so only the angle remains.
        const QPoint V = Ganz(l.Gelenk) + QPoint(-12, 12);
        const QPoint rechts(Runden(l.Ende4.x()) + 100, V.y());
        const QPoint oben(V.x(), Runden(l.Ende3.y()) - 100);
        Ins.Linie(V, rechts, Rot, 3);
        Ins.Linie(V, oben, Rot, 3);
        Ins.ZeichneRechtenWinkel(rechts, V, Rot, Runden(1.2 * Einheit), oben);
        break;
    }
    default:
        break;
    }
}

// ---- the rope -------------------------------------------------------------------------------

QPointF TFormKonstruktion4::SeilMitte() const
{
    // The middle of the 12 units between the first and last knot, on the ground line.
    return {double(seilStart + 6 * Einheit), double(Y0)};
}

void TFormKonstruktion4::bodenlinie()
{
    // The grey ground one pixel wide, 3 pixels below Y0; redrawn after erasing the rope may have
    // cut it.
    Ins.Linie(QPointF(4, Y0 + 3), QPointF(Image1->width() - 5, Y0 + 3), clGrau, 1);
}

std::vector<QPointF> TFormKonstruktion4::seilGerade(double bis) const
{
    return {QPointF(seilStart, Y0), QPointF(seilStart + bis, Y0)};
}

void TFormKonstruktion4::seilBiegen(double f, std::vector<QPointF> &punkte, std::vector<QPointF> &knoten) const
{
    // The 12 units between the first and the last knot bend with the same curvature everywhere,
    // about their middle, from straight (f = 0) to the circle (f = 1); the 0.7 units beyond the
    // last knot shrink into it.
    const double E = Einheit, L = 12 * E;
    // Curvature that turns the 12 units into a full circle at f = 1: its circumference is then L.
    const double k = f * 2 * Pi / L;
    const QPointF M = SeilMitte();
    auto at = [&](double s) {
        if (k < 1e-9)
            return QPointF(M.x() + s, M.y());
        // The point at arc length s from the middle, starting horizontally and bending upward. At
        // f = 1, s = ±L/2 both reach the top (M.y − 2/k), where the ends meet.
        return QPointF(M.x() + std::sin(k * s) / k, M.y() - (1 - std::cos(k * s)) / k);
    };
    punkte.clear();
    // About one point every 4 pixels along the rope.
    const int n = qMax(2, int(L / 4));
    for (int i = 0; i <= n; ++i)
        punkte.push_back(at(-L / 2 + L * i / n));
    const double rest = (1 - f) * 0.7 * E;
    // The tail is drawn only while longer than half a pixel, along the tangent at the rope's end.
    if (rest > 0.5)
        punkte.push_back(at(L / 2) + QPointF(std::cos(k * L / 2), -std::sin(k * L / 2)) * rest);
    // Knots at 0, 4, 9 and 12 units: gaps of 4, 5 and 3 units.
    knoten = {at(-L / 2), at(-L / 2 + 4 * E), at(-L / 2 + 9 * E), at(L / 2)};
}

void TFormKonstruktion4::seilZeichnen(const std::vector<QPointF> &punkte, const std::vector<QPointF> &knoten, bool sichtbar)
{
    // Invisible drawing uses the background colour and so erases the rope.
    const TColor f = sichtbar ? Instrument::Seil : FarbeAus(FarbeHintergrund);
    Ins.ZeichneSeilzug(punkte, f);
    for (const QPointF &k : knoten)
        Ins.ZeichneKnoten(k, f);
}

TFormKonstruktion4::TSeilLage TFormKonstruktion4::SeilLage(double stufe) const
{
    // The chords between the knots: on the circle, then the 3, the 4 and the 5 units pulled
    // straight one after the other. K0 moves from the top of the circle to the right angle of the
    // triangle, whose centroid is the circle's centre; the direction to K9 turns with it.
    const double E = Einheit, R = SeilRadius();
    // Chords between knots on the circle: arcs of 3, 4 and 5 twelfths of the circle of radius R.
    const double c3 = 2 * R * std::sin(3 * Pi / 12), c4 = 2 * R * std::sin(4 * Pi / 12), c5 = 2 * R * std::sin(5 * Pi / 12);
    // Rows are stages 0 to 3: from all chords, each side in turn becomes its full length of 3, 4,
    // then 5 units.
    const double stufen[4][3] = {{c3, c4, c5}, {3 * E, c4, c5}, {3 * E, 4 * E, c5}, {3 * E, 4 * E, 5 * E}};
    const double s = qBound(0.0, stufe, 3.0);
    // Stage 3 uses the last row with t = 1; stage 1.5 has the 3-side at 3 units and the 4-side
    // halfway between its chord and 4 units.
    const int i = qMin(2, int(s));
    const double t = s - i;
    const double a3 = Zw(stufen[i][0], stufen[i + 1][0], t);
    const double a4 = Zw(stufen[i][1], stufen[i + 1][1], t);
    const double a5 = Zw(stufen[i][2], stufen[i + 1][2], t);
    const QPointF M = SeilMitte();
    const QPointF Zm(M.x(), M.y() - R);
    const QPointF P0(M.x(), M.y() - 2 * R);
    const QPointF P3 = Zm + QPointF(0.7 * E / 1.5, -1.6 * E);
    // The direction from K0 to K9 turns from −45° to −53.13°, down and right on the screen.
    const double phi = Zw(-Pi / 4, -std::atan2(4.0, 3.0), s / 3);
    // The angle at K0 by the law of cosines, bounded against rounding; at stage 3, (9 + 16 −
    // 25)/24 = 0 gives 90°.
    const double gamma = std::acos(qBound(-1.0, (a3 * a3 + a4 * a4 - a5 * a5) / (2 * a3 * a4), 1.0));
    TSeilLage l;
    l.K0 = Zwischen(P0, P3, s / 3);
    l.K9 = Hin(l.K0, phi, a3);
    l.K4 = Hin(l.K0, phi - gamma, a4);
    l.L3 = 3 * E;
    l.L4 = 4 * E;
    l.L5 = 5 * E;
    // The rope lies on the ground at most: where a slack side would sag below it, the whole
    // rope is lifted.
    const double tief = SeilTiefster(l);
    // The lowest rope point lies below the ground, so the knots are lifted by the difference.
    if (tief > Y0) {
        const QPointF hoch(0, Y0 - tief);
        l.K0 += hoch;
        l.K4 += hoch;
        l.K9 += hoch;
    }
    return l;
}

namespace {
// The rope of length l between P and Q as a circular arc bulging away from the point innen.
[[maybe_unused]] void SeilBogen(QPointF P, QPointF Q, double l, QPointF innen, std::vector<QPointF> &aus)
{
    // Straight when the slack is under half a pixel or the two ends coincide.
    const double d = Laenge(Q - P);
    const int n = qMax(2, int(l / 4));
    if (l - d < 0.5 || d < 1e-6) {
        for (int i = 0; i <= n; ++i)
            aus.push_back(Zwischen(P, Q, double(i) / n));
        return;
    }
    // The half angle th of the arc: sin(th) / th = d / l.
    double lo = 1e-6, hi = Pi;
    for (int k = 0; k < 60; ++k) {
        const double m = (lo + hi) / 2;
        if (std::sin(m) / m > d / l)
            lo = m;
        else
            hi = m;
    }
    const double th = (lo + hi) / 2;
    // Example: l = π·d/2 gives d/l = 2/π, th = π/2 and radius l/π = d/2: a half circle about the
    // midpoint.
    const double rho = l / (2 * th);
    const QPointF tv = (Q - P) / d;
    QPointF nv(-tv.y(), tv.x());
    const QPointF mitte = (P + Q) / 2;
    // The normal is turned away from innen, so the arc bulges outward from the triangle.
    if (QPointF::dotProduct(nv, innen - mitte) > 0)
        nv = -nv;
    // The centre lies on the inner side of the chord; u = 0 gives the outermost point of the arc.
    const QPointF O = mitte - nv * (rho * std::cos(th));
    for (int i = 0; i <= n; ++i) {
        const double u = -th + 2 * th * i / n;
        aus.push_back(O + (nv * std::cos(u) + tv * std::sin(u)) * rho);
    }
}
} // namespace

// The largest screen y, i.e. the lowest point, of all three slack sides; SeilLage lifts the rope
// when it lies under Y0.
double TFormKonstruktion4::SeilTiefster(const TSeilLage &l)
{
    std::vector<QPointF> p;
    SeilBogen(l.K0, l.K4, l.L4, l.K9, p);
    SeilBogen(l.K4, l.K9, l.L5, l.K0, p);
    SeilBogen(l.K9, l.K0, l.L3, l.K4, p);
    double y = -1e9;
    for (const QPointF &q : p)
        y = qMax(y, q.y());
    return y;
}

void TFormKonstruktion4::seilLageZeichnen(const TSeilLage &l, bool sichtbar)
{
    std::vector<QPointF> p;
    SeilBogen(l.K0, l.K4, l.L4, l.K9, p);
    SeilBogen(l.K4, l.K9, l.L5, l.K0, p);
    SeilBogen(l.K9, l.K0, l.L3, l.K4, p);
    seilZeichnen(p, {l.K0, l.K4, l.K9}, sichtbar);
}

void TFormKonstruktion4::seilZiehen(bool animiert, int stufe)
{
    // Erase the rope where the step before left it, then pull one side straight, one frame per
    // pixel that its chord still lacks.
    if (stufe == 1) {
        std::vector<QPointF> p, k;
        seilBiegen(1, p, k);
        seilZeichnen(p, k, false);
    } else {
        seilLageZeichnen(SeilLage(stufe - 1), false);
    }
    bodenlinie();
    if (animiert) {
        const TSeilLage a = SeilLage(stufe - 1);
        double fehlt = 0;
        switch (stufe) {
        // Pixels the side being pulled still lacks against its full length: 3 units between K0 and
        // K9, 4 between K0 and K4, 5 between K4 and K9.
        case 1: fehlt = a.L3 - Laenge(a.K0 - a.K9); break;
        case 2: fehlt = a.L4 - Laenge(a.K0 - a.K4); break;
        default: fehlt = a.L5 - Laenge(a.K4 - a.K9); break;
        }
        // One round per missing pixel, at least one, each stepping the stage by 1/n.
        const int n = qMax(1, Abschneiden(fehlt));
        TUnterlage u(Image1->Canvas());
        // The rope pulled taut in n rounds, each with the instrument's wait.
        runden([&](int runde) {
            const int i = runde + 1;
            u.Zuruecklegen();
            const TSeilLage l = SeilLage(stufe - 1 + double(i) / n);
            std::vector<QPointF> p;
            SeilBogen(l.K0, l.K4, l.L4, l.K9, p);
            SeilBogen(l.K4, l.K9, l.L5, l.K0, p);
            SeilBogen(l.K9, l.K0, l.L3, l.K4, p);
            QRect r = Ins.ZeichneSeilzug(p, Instrument::Seil, true);
            for (const QPointF &k : {l.K0, l.K4, l.K9})
                r |= Ins.ZeichneKnoten(k, Instrument::Seil, true);
            u.Merken(r);
            seilZeichnen(p, {l.K0, l.K4, l.K9}, true);
            ++Bilder;
            return i < n;
        }, InstrumentWarten(20), true);
        u.Zuruecklegen();
    }
    // The stage's final layout is drawn in every mode, so a replay matches the animation.
    seilLageZeichnen(SeilLage(stufe), true);
}

void TFormKonstruktion4::ZeichneSeil(bool animiert, int schritt)
{
    TCanvas &c = Leinwand();
    const int tf = Tempofaktor();
    const double E = Einheit;
    // 12 units between first and last knot plus the 0.7-unit tail.
    const double gesamt = 12.7 * E;
    auto spuleBei = [&](double d, bool sichtbar, bool messen = false) {
        const double umfang = 2 * Pi * E;
        // The spool rolls a unit of rope per unit of radius, turning by d/E. It stays fully wound
        // for its first circumference, then the wound part shrinks linearly to nothing at gesamt;
        // with E = 80 it is half wound at d ≈ 759.
        const double gewickelt = d < umfang ? 2 * Pi : 2 * Pi * (gesamt - d) / (gesamt - umfang);
        return Ins.ZeichneSpule(QPointF(seilStart + d, Y0 - E), SpulenWinkel - d / E, gewickelt, sichtbar, messen);
    };
    auto zahlen = [&](int bis, bool loeschen) {
        const char *z[] = {"4", "5", "3"};
        // Each number sits at the middle of its gap: 2 between knots 0 and 4, 6.5 between 4 and 9,
        // 10.5 between 9 and 12.
        const double bei[] = {2, 6.5, 10.5};
        c.Font.Name = QStringLiteral("Comic Sans MS");
        c.Font.Groesse = 24;
        c.Font.Fett = false;
        c.Font.Farbe = loeschen ? FarbeAus(FarbeHintergrund) : Instrument::Seil;
        c.Brush = TPinsel{FarbeAus(FarbeHintergrund), loeschen ? TPinselStil::Solid : TPinselStil::Leer};
        for (int i = 0; i < bis; ++i) {
            const QString t = QString::fromLatin1(z[i]);
            const QPoint p(seilStart + Runden(bei[i] * E) - c.TextWidth(t) / 2, Y0 + 32);
            c.TextOut(p.x(), p.y(), t);
            Ins.Umfang |= QRect(p, c.TextExtent(t));
        }
        c.Brush.Stil = TPinselStil::Solid;
    };
    switch (schritt) {
    case 0: {
        const int w = Image1->width(), h = Image1->height();
        Einheit = EinheitSeil(w, h, Oben());
        Ins.Einheit = Einheit;
        // The same ground height that EinheitSeil used for the scale.
        Y0 = h / 3 * 2;
        seilStart = Runden(1.1 * Einheit);
        bodenlinie();
        Ins.ZeichneSpule(QPointF(seilStart, Y0 - Einheit), SpulenWinkel, 2 * Pi, true);
        break;
    }
    case 1: {
        // The spool rolls to the right and lays the rope on the ground.
        spuleBei(0, false);
        bodenlinie();
        if (animiert) {
            TUnterlage u(c);
            gleiten(
                Abschneiden(gesamt / 5 * tf),
                [&](double t) {
                    u.Zuruecklegen();
                    const double d = gesamt * t;
                    Ins.ZeichneSeilzug(seilGerade(d), Instrument::Seil);
                    u.Merken(spuleBei(d, true, true));
                    spuleBei(d, true);
                    ++Bilder;
                },
                Millisekunden(2 * tf), true);
            u.Zuruecklegen();
        }
        Ins.ZeichneSeilzug(seilGerade(gesamt), Instrument::Seil);
        spuleBei(gesamt, true);
        break;
    }
    case 2: {
        // A red marker counts the units; knots at 0, 4, 9 and 12 units, the numbers of units between.
        TUnterlage u(c);
        int zahl = 0;
        // Units 0 to 12 are counted; at each knot a number appears, so the numbers grow from 1 to
        // 3.
        for (int k = 0; k <= 12; ++k) {
            const int x = seilStart + k * Einheit;
            if (animiert) {
                u.Zuruecklegen();
                u.Merken(QRect(x - 8, Y0 - 16, 17, 33));
                Ins.MarkiereXYW(x, Y0, true, 0, Rot);
                ++Bilder;
                innehalten(Millisekunden(150 * tf), true);
            }
            if (k == 0 || k == 4 || k == 9 || k == 12) {
                if (animiert)
                    u.Zuruecklegen();
                Ins.ZeichneKnoten(QPointF(x, Y0), Instrument::Seil);
                if (k > 0) {
                    zahlen(++zahl, false);
                    innehalten(Millisekunden(200 * tf), animiert);
                }
            }
        }
        u.Zuruecklegen();
        break;
    }
    case 3: {
        // The numbers go; the rope is laid as a circle with the knots 4, 5 and 3 units apart.
        zahlen(3, true);
        std::vector<QPointF> p, k;
        // The straight rope is erased before it is bent.
        seilBiegen(0, p, k);
        seilZeichnen(p, k, false);
        bodenlinie();
        spuleBei(gesamt, true);
        if (animiert) {
            TUnterlage u(c);
            gleiten(
                6 * Einheit,
                [&](double t) {
                    u.Zuruecklegen();
                    seilBiegen(t, p, k);
                    QRect r = Ins.ZeichneSeilzug(p, Instrument::Seil, true);
                    for (const QPointF &q : k)
                        r |= Ins.ZeichneKnoten(q, Instrument::Seil, true);
                    u.Merken(r);
                    seilZeichnen(p, k, true);
                    ++Bilder;
                },
                Millisekunden(tf * tf), true);
            u.Zuruecklegen();
        }
        seilBiegen(1, p, k);
        seilZeichnen(p, k, true);
        break;
    }
    case 4:
    case 5:
    case 6:
        // Steps 4, 5 and 6 pull the 3, 4 and 5-unit sides straight, stages 1 to 3.
        seilZiehen(animiert, schritt - 3);
        break;
    case 7: {
        const TSeilLage l = SeilLage(3);
        // The right angle lies at K0, between the 4-unit side to K4 and the 3-unit side to K9.
        Ins.ZeichneRechtenWinkel(Ganz(l.K4), Ganz(l.K0), Rot, Runden(1.2 * Einheit), Ganz(l.K9));
        break;
    }
    case 8: {
        const TSeilLage l = SeilLage(3);
        for (const QPointF &k : {l.K0, l.K4, l.K9})
            Ins.ZeichneKnoten(k, FarbeAus(FarbeHintergrund));
        Ins.Linie(l.K0, l.K9, Instrument::Seil, 5);
        Ins.Linie(l.K0, l.K4, Instrument::Seil, 5);
        Ins.Linie(l.K4, l.K9, Rot, 5);
        break;
    }
    default:
        break;
    }
}

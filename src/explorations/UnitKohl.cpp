#include "explorations/UnitKohl.h"

#include "platform/Uhr.h"
#include "player/Gleichung.h"

#include <QApplication>
#include <QHash>
#include <QPointF>
#include <complex>
#include <functional>

namespace {

// The base figure with c = 1 (y up): a = 3/5, b = 4/5, h = ab/c, q = b²/c, p = a²/c.
constexpr double H1 = 0.48, Q1 = 0.64, P1 = 0.36;
const std::array<QPointF, TFormKohl::PunktZahl> &BasisEins()
{
    static const std::array<QPointF, TFormKohl::PunktZahl> b = {
        QPointF(0, 0),       QPointF(1, 0),           QPointF(Q1, H1),         QPointF(1, -1),       QPointF(0, -1),
        QPointF(-H1, Q1),    QPointF(Q1 - H1, Q1 + H1), QPointF(1 + H1, P1),    QPointF(Q1 + H1, P1 + H1)};
    return b;
}

// Fill ramps: from a start colour in 12 steps of (end - start) div 12 per channel.
TFarbe Rampenschritt(TColor von, TColor bis)
{
    const TFarbe a = Farbe(von), b = Farbe(bis);
    return {(b.R - a.R) / 12, (b.G - a.G) / 12, (b.B - a.B) / 12};
}

const TColor F1Start = 0x97B761, F1Ende = 0xEBFFCD;
const TColor F2Start = 0x7D8983, F2Ende = 0xD1D1FF;
const TColor F3Start = 0x00FF0F, F3Ende = 0xF00FFF;

} // namespace

// Gathers the surface's repaints while alive (nested growths share the one gathering).
struct TFormKohl::TSammeln {
    TFormKohl &f;
    explicit TSammeln(TFormKohl &fenster) : f(fenster) { f.Image1->SammelnBeginnen(); }
    ~TSammeln() { f.Image1->SammelnBeenden(); }
};

TRahmenMasse TFormKohl::Rahmenmasse()
{
    TRahmenMasse m;
    m.SpaltenBreite = 225;
    m.BeendenHoehe = 65;
    m.BeendenAbstand = 48;
    m.Hochschieben = false;
    m.Sprache = false;
    // 625 high, but never reaching over the back button or above the window (1024 x 768).
    m.SpaltenHoehe = qMin(625, BildHoehe - 65 - 48 - 16);
    return m;
}

TFormKohl::TFormKohl() : TRahmen(Rahmenmasse()) {}

QString TFormKohl::Titel() const
{
    return DeEn(QStringLiteral("Pythagoras - Blumenkohl"), QStringLiteral("Pythagoras´ Cauliflower"));
}

int TFormKohl::Tempo() const
{
    return TrackBarTempo ? TrackBarTempo->Position() : 3;
}

// ---- geometry -----------------------------------------------------------------------------

const TFormKohl::TAusmass &TFormKohl::Ausmass()
{
    static const TAusmass a = [] {
        using K = std::complex<double>;
        const auto &b = BasisEins();
        TAusmass m;
        std::function<void(K, K, int)> figur = [&](K p, K q, int k) {
            const K s = q - p;
            K punkte[PunktZahl];
            for (int i = 0; i < PunktZahl; ++i) {
                punkte[i] = p + s * K(b[size_t(i)].x(), b[size_t(i)].y());
                m.Links = std::min(m.Links, punkte[i].real());
                m.Rechts = std::max(m.Rechts, punkte[i].real());
                m.Oben = std::max(m.Oben, punkte[i].imag());
                m.Unten = std::max(m.Unten, -punkte[i].imag());
            }
            if (k < MaxGeneration) {
                figur(punkte[PLA], punkte[PLB], k + 1);
                figur(punkte[PRB], punkte[PRA], k + 1);
            }
        };
        figur(K(0, 0), K(1, 0), 0);
        return m;
    }();
    return a;
}

int TFormKohl::EinheitFuer(int w, int h)
{
    const int x0 = w / 2 - 16, y0 = (h / 3) * 2;
    const TAusmass &a = Ausmass();
    // The largest hypotenuse that keeps every corner a pixel inside the surface.
    double c = (y0 - 2) / a.Oben;
    c = std::min(c, (h - 2 - y0) / a.Unten);
    c = std::min(c, (x0 - 2) / -a.Links);
    c = std::min(c, (w - 2 - x0) / a.Rechts);
    const int d = Abschneiden(w / 5.0 / 7.0);
    return qMax(1, qMin(d, Abschneiden(c / 5)));
}

TFormKohl::TStrecke TFormKohl::Anfangsstrecke() const
{
    return {QPoint(0, 0), QPoint(Runden(SeiteC * Fein), 0)};
}

TFormKohl::TFigur TFormKohl::FigurAuf(const TStrecke &s) const
{
    // The base figure turned to the direction of P->Q, scaled to its length and moved to P.
    const double laenge = Abstand(s.P, s.Q);
    const float richtung = s.P == s.Q ? 0.0f : Winkel(s.P, s.Q);
    const std::vector<QPoint> p = Basis.Punkte(richtung, laenge / (SeiteC * Fein), s.P - Basis.Zentrum);
    TFigur f;
    std::copy(p.begin(), p.end(), f.begin());
    return f;
}

QPoint TFormKohl::Bildpunkt(QPoint fein) const
{
    return {X0 + Runden(double(fein.x()) / Fein), Y0 + Runden(double(fein.y()) / Fein)};
}

TFormKohl::TFigurFarben TFormKohl::FarbenFuer(int k, bool rekursiv) const
{
    const int art = RadioGroupFarbe ? RadioGroupFarbe->ItemIndex() : 2;
    auto rampe = [k](TColor von, TColor bis) { return FarbeStufe(Farbe(von), Rampenschritt(von, bis), k); };
    switch (art) {
    case 0:
        return {rekursiv ? clGrau : clSilber, FarbeAus(FarbeRot), FarbeAus(FarbeGruen), FarbeAus(FarbeBlau), FarbeAus(FarbeDreieck)};
    case 1:
        return {clWeiss, 0xB3E470, 0xB3E470, 0xB3E470, 0xB3E470};
    case 3: {
        const TColor f = rampe(F3Start, F3Ende);
        return {rekursiv ? f : rampe(F2Start, F2Ende), f, f, f, f};
    }
    default: {
        const TColor f = rampe(F1Start, F1Ende);
        return {rekursiv ? f : rampe(F2Start, F2Ende), f, f, f, f};
    }
    }
}

// ---- drawing ------------------------------------------------------------------------------

TFormKohl::TFigur TFormKohl::ZeichneFigur(const TStrecke &s, int k, bool rekursiv)
{
    const TFigur fein = FigurAuf(s);
    TFigur p;
    for (int i = 0; i < PunktZahl; ++i) {
        p[size_t(i)] = Bildpunkt(fein[size_t(i)]);
        Ausdehnung |= QRect(p[size_t(i)], QSize(1, 1));
    }
    const TFigurFarben f = FarbenFuer(k, rekursiv);
    TCanvas &c = Leinwand();
    c.Pen = TStift{f.Stift, 1};
    c.Brush.Stil = TPinselStil::Solid;
    auto vieleck = [&](TColor fuell, std::initializer_list<int> ecken) {
        std::vector<QPoint> v;
        for (int e : ecken)
            v.push_back(p[size_t(e)]);
        c.Brush.Farbe = fuell;
        c.Polygon(v);
    };
    auto stamm = [&] { vieleck(f.Stamm, {PL, PR, PT1, PT2}); };
    if (rekursiv)
        stamm();
    vieleck(f.Links, {PL, PLA, PLB, PS});
    vieleck(f.Rechts, {PR, PRA, PRB, PS});
    if (!rekursiv)
        stamm();
    vieleck(f.Dreieck, {PL, PR, PS});
    ++Figuren;
    if (k >= 0 && k <= MaxGeneration)
        ++FigurenJeGeneration[size_t(k)];
    return fein;
}

bool TFormKohl::eintragen(int i, const TStrecke &s)
{
    const int naechste = 1 - aktuell;
    if (i < 0 || i >= MaxStrecken)
        return false;
    listen[size_t(naechste)][size_t(i)] = s;
    return true;
}

void TFormKohl::ZeichneGeneration(int k)
{
    // Generation k stands on the 2^k segments of the current list and leaves 2^(k+1).
    if (k < 0 || k > MaxGeneration || AnzahlAktuell != (1 << k))
        return;
    for (int i = 0; i < AnzahlAktuell; ++i) {
        const TFigur f = ZeichneFigur(Aktuell(i), k, false);
        if (!eintragen(2 * i, {f[PLA], f[PLB]}) || !eintragen(2 * i + 1, {f[PRB], f[PRA]}))
            return;
    }
    aktuell = 1 - aktuell;
    AnzahlAktuell *= 2;
    letzteGeneration = k;
    statusSchreiben(k);
    NaechsteGeneration = k + 1;
}

void TFormKohl::ZeichneGenerationen(int von, int bis, bool animiert)
{
    AbbruchFlag() = false;
    if (von > MaxGeneration)
        return;
    bis = qMin(bis, MaxGeneration);
    // One generation per round; nothing more is drawn once stopped (or once the window began
    // another run).
    // A wait takes off the time its generation took to draw (a deep one takes a good part of
    // it on a slow machine), so that the growth takes the time of its waits; on the tests'
    // virtual clock drawing takes no time.
    qint64 beginn = 0;
    Anim.Solange([&](int k) {
        beginn = AktuelleUhr().Jetzt();
        ZeichneGeneration(von + k);
        if (animiert)
            repaintAusgeben();
        return von + k + 1 <= bis;
    }, TWartezeit([&](int, int) { return Restzeit((TrackBarTempo->Maximum() - TrackBarTempo->Position()) * 200, beginn); }),
       animiert);
}

void TFormKohl::zeichneRekursion(TRekursion &r, int k, int n, bool animiert, const TStrecke &s)
{
    r.Pruefen(); // nothing is drawn after stop, back or close
    if (Figuren >= FigurenGrenze)
        return;
    const qint64 beginn = AktuelleUhr().Jetzt();
    const TFigur f = ZeichneFigur(s, k, true);
    if (animiert) {
        repaintAusgeben();
        r.Innehalten(Restzeit((TrackBarTempo->Maximum() - TrackBarTempo->Position()) * 10, beginn));
    }
    if (k >= n || k >= MaxGeneration)
        return;
    zeichneRekursion(r, k + 1, n, animiert, {f[PLA], f[PLB]});
    zeichneRekursion(r, k + 1, n, animiert, {f[PRB], f[PRA]});
}

int TFormKohl::Restzeit(int ms, qint64 beginn)
{
    return ms - int(qBound<qint64>(0, AktuelleUhr().Jetzt() - beginn, qint64(ms)));
}

void TFormKohl::repaintAusgeben()
{
    Image1->GesammeltZeigen();
}

void TFormKohl::Neustart()
{
    Z.Leeren(FarbeAus(FarbeHintergrund));
    FigurenJeGeneration.fill(0);
    Figuren = 0;
    Ausdehnung = QRect();
    aktuell = 0;
    listen[0][0] = Anfangsstrecke();
    AnzahlAktuell = 1;
    RekursivGewachsen = false;
    ZeichneGenerationen(0, 0, false);
    NaechsteGeneration = 1;
    statusSchreiben(0);
    GeradeNeu = true;
}

// ---- controls -----------------------------------------------------------------------------

void TFormKohl::FormCreate()
{
    auto *col = PanelSimulation;
    auto panel = [](QWidget *eltern, int x, int y, int w, int h) {
        auto *p = new TPanel(eltern);
        p->setGeometry(x, y, w, h);
        return p;
    };
    auto beschriftung = [&](QWidget *eltern) {
        auto *p = panel(eltern, 4, 0, 201, 0);
        p->SetzeBevel(TBevel::Keine, TBevel::Keine, 0);
        p->Durchsichtig = true;
        return p;
    };
    auto knopf = [](QWidget *eltern, const char *glyph) {
        auto *b = new TBitBtn(eltern);
        b->setCursor(Qt::PointingHandCursor);
        if (glyph)
            b->SetzeGlyph(Bilddatei(QString::fromLatin1(glyph)).scaled(20, 20, Qt::KeepAspectRatio, Qt::SmoothTransformation));
        return b;
    };

    // The column: growth, restart, colours (placed by spalteAnordnen).
    PanelAnimation = panel(col, 8, 8, 209, 0);
    PanelAnimation->SetzeBevel(TBevel::Keine, TBevel::Gesenkt, 1);
    PanelAnimation->SetzeFarbe(FarbeAus(FarbePanel));
    PanelDreh12 = beschriftung(PanelAnimation);
    Panel5 = beschriftung(PanelAnimation);
    Panel5->setFont(SchriftPunkte(8, true));
    TrackBarTempo = new TTempoLeiste(PanelAnimation, 1, 4, 3);
    UpDownTempo = TrackBarTempo->UpDown;
    BitBtnSelbstAufruf = knopf(PanelAnimation, ":/bilder/glyph_start.png");
    TrackBarZGenerationen = new TTempoLeiste(PanelAnimation, 2, MaxGeneration, 8);
    UpDownZGenerationen = TrackBarZGenerationen->UpDown;
    // The numbers 2, 4, ... 12 stand over the handle of the depth bar at those depths.
    Panel2 = new TSkala(TrackBarZGenerationen->Slider, PanelAnimation);
    Panel2->setFont(SchriftPunkte(10, true));
    BitBtnGenerationsweise = knopf(PanelAnimation, ":/bilder/glyph_start.png");
    BitBtn1Generation = knopf(PanelAnimation, ":/bilder/glyph_weiter.png");
    BitBtn1Zurueck = knopf(PanelAnimation, ":/bilder/glyph_zurueck.png");
    PanelNrLetztGen = panel(PanelAnimation, 4, 0, 201, 26);
    PanelNrLetztGen->SetzeBevel(TBevel::Keine, TBevel::Gesenkt, 1);
    PanelNrLetztGen->SetzeFarbe(FarbeAus(FarbeHintergrund));
    BitBtnUnterbrechen = knopf(PanelAnimation, ":/bilder/glyph_pause.png");
    BitBtnStop = knopf(PanelAnimation, ":/bilder/glyph_ende.png");

    PanelStart = panel(col, 8, 0, 209, 0);
    PanelStart->SetzeBevel(TBevel::Keine, TBevel::Gesenkt, 1);
    PanelStart->SetzeFarbe(FarbeAus(FarbePanel));
    BitBtnAnfangszustand = knopf(PanelStart, ":/bilder/glyph_beginn.png");

    PanelFarben = panel(col, 8, 0, 209, 0);
    PanelFarben->SetzeBevel(TBevel::Keine, TBevel::Keine, 0);
    PanelFarben->SetzeFarbe(FarbeAus(FarbePanel));
    RadioGroupFarbe = new TRadioGruppe(PanelFarben);
    RadioGroupFarbe->SetzeItems({QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4")});

    // The classic spacing where the column has room for it (from 1024 x 768 on), the tight one
    // on a shorter column (1000 x 700).
    if (spalteAnordnen(false) + 8 > col->height())
        spalteAnordnen(true);

    // The drawing surface; its repaints are gathered while the tree grows (TSammeln).
    Image1->setGeometry(8, 8, BildBreite - 225 - 48, BildHoehe - 56);

    connect(BitBtnSelbstAufruf, &QAbstractButton::clicked, this, &TFormKohl::BitBtnSelbstAufrufClick);
    connect(BitBtnGenerationsweise, &QAbstractButton::clicked, this, &TFormKohl::BitBtnGenerationsweiseClick);
    connect(BitBtn1Generation, &QAbstractButton::clicked, this, &TFormKohl::BitBtn1GenerationClick);
    connect(BitBtn1Zurueck, &QAbstractButton::clicked, this, &TFormKohl::BitBtn1ZurueckClick);
    connect(BitBtnUnterbrechen, &QAbstractButton::clicked, this, &TFormKohl::BitBtnUnterbrechenClick);
    connect(BitBtnStop, &QAbstractButton::clicked, this, &TFormKohl::BitBtnStopClick);
    connect(BitBtnAnfangszustand, &QAbstractButton::clicked, this, &TFormKohl::BitBtnAnfangszustandClick);
    connect(RadioGroupFarbe, &TRadioGruppe::Klick, this, &TFormKohl::RadioGroupFarbeClick);
    connect(TrackBarZGenerationen, &TTempoLeiste::Geaendert, this, &TFormKohl::TrackBarZGenerationenChange);
    connect(TrackBarTempo, &TTempoLeiste::Geaendert, this, &TFormKohl::TrackBarTempoChange);

    // The tree: d from the width, bounded so that the whole tree of depth 12 stays on the surface.
    AnimierenKohl = TrackBarTempo->Position() < TrackBarTempo->Maximum();
    D = EinheitFuer(Image1->width(), Image1->height());
    SeiteA = 3.0 * D;
    SeiteB = 4.0 * D;
    SeiteC = 5.0 * D;
    HoeheH = SeiteA * SeiteB / SeiteC;
    AbschnittQ = SeiteB * SeiteB / SeiteC;
    AbschnittP = SeiteA * SeiteA / SeiteC;
    X0 = Image1->width() / 2 - 16;
    Y0 = (Image1->height() / 3) * 2;
    std::vector<QPoint> fein;
    for (const QPointF &p : BasisEins())
        fein.push_back(QPoint(Runden(p.x() * SeiteC * Fein), -Runden(p.y() * SeiteC * Fein)));
    Basis = TPolarPunkte(QPoint(0, 0), fein);

    // Which controls are on in which state; the generations go on while there are some left
    // (and, all at once, up to the chosen depth) and back while there is one to take back.
    const TZustaende frei{KnopfGenerationen, KnopfNeu, KnopfRekursiv, KnopfNeuRekursiv};
    const TZustaende generationsweise{KnopfGenerationen, KnopfNeu};
    knoepfe = TZustandsTabelle{{BitBtnSelbstAufruf, {KnopfNeu, KnopfNeuRekursiv}},
                               {BitBtnGenerationsweise, generationsweise},
                               {BitBtn1Generation, generationsweise},
                               {BitBtn1Zurueck, generationsweise},
                               {BitBtnAnfangszustand, {KnopfGenerationen, KnopfRekursiv}},
                               {RadioGroupFarbe, frei},
                               {TrackBarZGenerationen->Slider, frei},
                               {TrackBarZGenerationen->UpDown, frei},
                               {TrackBarZGenerationen->Beschriftung, frei},
                               {BitBtnUnterbrechen, {KnopfWaechst}},
                               {BitBtnStop, {KnopfWaechst}}};
    knoepfe.Bedingung(BitBtnGenerationsweise, [this] {
        return NaechsteGeneration <= MaxGeneration && TrackBarZGenerationen->Position() >= NaechsteGeneration;
    });
    knoepfe.Bedingung(BitBtn1Generation, [this] { return NaechsteGeneration <= MaxGeneration; });
    knoepfe.Bedingung(BitBtn1Zurueck, [this] { return NaechsteGeneration > 1; });

    RadioGroupFarbe->SetzeItemIndex(2);
    CaptionsDeutschEnglisch();
    Neustart();
    ButtonsSchalten();
}

int TFormKohl::spalteAnordnen(bool eng)
{
    // Top to bottom with a running y. Classic: buttons of 32 (the single steps 30), gaps of 4;
    // the panels end 586 below the column's top. Tight: every button 28, gaps of 2, the colour
    // group 116 high; 518.
    const int knopf = eng ? 28 : 32, schritt = eng ? 28 : 30, luecke = eng ? 2 : 4;
    int y = 4;
    auto zeile = [&y](QWidget *w, int x, int breite, int hoehe, int danach) {
        w->setGeometry(x, y, breite, hoehe);
        y += hoehe + danach;
    };
    zeile(PanelDreh12, 4, 201, 22, 2);
    zeile(Panel5, 4, 201, 18, 0);
    TrackBarTempo->Platzieren(8, y, 150);
    y += 33 + luecke + 1;
    zeile(BitBtnSelbstAufruf, 4, 201, knopf, 2);
    zeile(Panel2, 4, 201, 18, 0);
    TrackBarZGenerationen->Platzieren(8, y, 150);
    y += 33 + luecke + 1;
    zeile(BitBtnGenerationsweise, 4, 201, knopf, luecke);
    zeile(BitBtn1Generation, 4, 201, schritt, luecke);
    zeile(BitBtn1Zurueck, 4, 201, schritt, luecke + 2);
    zeile(PanelNrLetztGen, 4, 201, 26, luecke + 2);
    zeile(BitBtnUnterbrechen, 4, 201, knopf, luecke);
    zeile(BitBtnStop, 4, 201, knopf, 2 * luecke);
    PanelAnimation->setGeometry(8, 8, 209, y);

    const int abstand = eng ? 4 : 8, neustart = eng ? 28 : 36;
    y = PanelAnimation->geometry().bottom() + 1 + abstand;
    PanelStart->setGeometry(8, y, 209, neustart + 8);
    BitBtnAnfangszustand->setGeometry(4, 4, 201, neustart);
    y += PanelStart->height() + abstand;
    PanelFarben->setGeometry(8, y, 209, eng ? 116 : 130);
    RadioGroupFarbe->setGeometry(0, 0, 209, PanelFarben->height());
    return PanelFarben->geometry().bottom() + 1;
}

void TFormKohl::TexteSchreiben()
{
    const bool d = Deutsch;
    PanelDreh12->SetzeCaption(d ? QStringLiteral("Lass Blumenkohl wachsen") : QStringLiteral("Growing Cauliflower"));
    Panel5->SetzeCaption(d ? QStringLiteral("langsam . . . . schnell") : QStringLiteral("slowly  . . . . .  fast"));
    Panel2->SetzeCaption(QStringLiteral("2   4   6    8   10  12"));
    BitBtnSelbstAufruf->setToolTip(d ? QStringLiteral("\"bis\" = siehe Schieberegler drunter")
                                     : QStringLiteral("\"until\" = look at Trackbar below"));
    BitBtnGenerationsweise->setToolTip(d ? QStringLiteral("\"bis\" = Schieberegler  drüber")
                                         : QStringLiteral("\"until\" = look at Trackbar above"));
    BitBtn1Generation->setText(d ? QStringLiteral("1 \"Generation\" &weiter") : QStringLiteral("1 \"generation\" &forward"));
    BitBtn1Zurueck->setText(d ? QStringLiteral("1 \"Generation\" zur&ück") : QStringLiteral("1 \"generation\" ba&ck"));
    BitBtnStop->setText(d ? QStringLiteral("Wachstum &abbrechen") : QStringLiteral("stop gro&wing"));
    BitBtnAnfangszustand->setText(d ? QStringLiteral("&Neustart") : QStringLiteral("&start from the beginning"));
    RadioGroupFarbe->SetzeTitel(d ? QStringLiteral(" Farben: ") : QStringLiteral(" Colors: "));
    RadioGroupFarbe->SetzeItems(d ? QStringList{QStringLiteral("wie sonst im Programm"), QStringLiteral("einfarbig  grünlich"),
                                                QStringLiteral("in \"Generation\"  gleich"), QStringLiteral("\"G.\" deutlich verschieden")}
                                  : QStringList{QStringLiteral("like elsewhere here"), QStringLiteral("green colors"),
                                                QStringLiteral("depending on \"generation\""), QStringLiteral("strongly depending on \"g.\"")});
    TrackBarTempo->UpDown->Benennen(d ? QStringLiteral("langsamer") : QStringLiteral("slower"),
                                    d ? QStringLiteral("schneller") : QStringLiteral("faster"));
    UpDownZGenerationen->Benennen(d ? QStringLiteral("weniger Generationen") : QStringLiteral("fewer generations"),
                                  d ? QStringLiteral("mehr Generationen") : QStringLiteral("more generations"));
    // Activation writes the caption with two blanks, the depth bar with one; a language change
    // keeps the form the button has.
    tiefeBeschriften(TextVonAktivierung);
    pauseBeschriften(PauseFlag(), false);
    statusSchreiben(letzteGeneration);
}

void TFormKohl::tiefeBeschriften(bool aktivierung)
{
    const QString t = QString::number(TrackBarZGenerationen->Position());
    TextVonAktivierung = aktivierung;
    if (Deutsch)
        BitBtnSelbstAufruf->setText((aktivierung ? QStringLiteral("&rekursiv bis \"Gen.\"  ") : QStringLiteral("&rekursiv bis \"Gen.\" ")) + t);
    else
        BitBtnSelbstAufruf->setText(QStringLiteral("&recursively until \"gen.\" ") + t);
    BitBtnGenerationsweise->setText((Deutsch ? QStringLiteral("&bis \"Generation\" ") : QStringLiteral("&until \"generation\" ")) + t);
}

void TFormKohl::pauseBeschriften(bool pausiert, bool fortgesetzt)
{
    const bool d = Deutsch;
    PauseFortgesetzt = !pausiert && fortgesetzt;
    if (pausiert)
        BitBtnUnterbrechen->setText(d ? QStringLiteral("&weiter drehen") : QStringLiteral("&continue"));
    else if (fortgesetzt)
        BitBtnUnterbrechen->setText(d ? QStringLiteral("Drehung &unterbrechen") : QStringLiteral("&pause"));
    else
        BitBtnUnterbrechen->setText(d ? QStringLiteral("Wachstum &unterbrechen") : QStringLiteral("&pause"));
    BitBtnUnterbrechen->SetzeGlyph(Bilddatei(pausiert ? QStringLiteral(":/bilder/glyph_fortsetzen.png") : QStringLiteral(":/bilder/glyph_pause.png"))
                                       .scaled(20, 20, Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

void TFormKohl::statusSchreiben(int k)
{
    letzteGeneration = k;
    PanelNrLetztGen->SetzeCaption((Deutsch ? QStringLiteral("fertig bis \"Generation\" ") : QStringLiteral("done up to \"generation\" "))
                                  + QString::number(k));
}

int TFormKohl::knopfZustand() const
{
    if (Waechst)
        return KnopfWaechst;
    return (GeradeNeu ? KnopfNeu : KnopfGenerationen) + (RekursivGewachsen ? KnopfRekursiv : 0);
}

void TFormKohl::ButtonsSchalten()
{
    // The table keeps the keyboard in the window when switching controls off takes the focus.
    knoepfe.Anwenden(knopfZustand());
}

void TFormKohl::wachsen(const std::function<void()> &wachstum)
{
    // One growth at a time: a growth never nests inside a running one.
    if (Waechst)
        return;
    NeuerLauf();
    AbbruchFlag() = false;
    Waechst = true;
    GeradeNeu = false;
    ButtonsSchalten();
    const int lauf = LaufNr();
    bool fertig = false;
    {
        TSammeln s(*this);
        fertig = Ausfuehren(wachstum);
    }
    // A growth of an older run leaves the controls to the run that replaced it.
    if (fertig || lauf == LaufNr()) {
        Waechst = false;
        if (PauseFlag()) {
            PauseFlag() = false;
            pauseBeschriften(false, false);
        }
        ButtonsSchalten();
    }
}

void TFormKohl::BitBtnAnfangszustandClick()
{
    NeuerLauf();
    AbbruchFlag() = true;
    Waechst = false;
    Neustart();
    ButtonsSchalten();
}

void TFormKohl::RadioGroupFarbeClick()
{
    BitBtnAnfangszustandClick();
}

void TFormKohl::BitBtnSelbstAufrufClick()
{
    const int tiefe = TrackBarZGenerationen->Position();
    const bool animiert = AnimierenKohl;
    RekursionsTiefe = tiefe;
    wachsen([&] {
        RekursivGewachsen = true;
        // From depth 0 on the trunk's segment, over the picture; stopped early, the status stays.
        if (Anim.Rekursiv([&](TRekursion &r) { zeichneRekursion(r, 0, tiefe, animiert, Anfangsstrecke()); }, animiert))
            statusSchreiben(tiefe);
    });
}

void TFormKohl::BitBtnGenerationsweiseClick()
{
    const int bis = TrackBarZGenerationen->Position();
    wachsen([&] { ZeichneGenerationen(NaechsteGeneration, bis, AnimierenKohl); });
}

void TFormKohl::BitBtn1GenerationClick()
{
    if (NaechsteGeneration > MaxGeneration)
        return;
    wachsen([&] { ZeichneGeneration(NaechsteGeneration); });
}

void TFormKohl::BitBtn1ZurueckClick()
{
    if (NaechsteGeneration <= 1)
        return;
    const int bis = NaechsteGeneration - 2;
    wachsen([&] {
        Z.Leeren(FarbeAus(FarbeHintergrund));
        FigurenJeGeneration.fill(0);
        Figuren = 0;
        Ausdehnung = QRect();
        aktuell = 0;
        listen[0][0] = Anfangsstrecke();
        AnzahlAktuell = 1;
        ZeichneGenerationen(0, qMax(0, bis), false);
    });
}

void TFormKohl::BitBtnStopClick()
{
    // A stop during a pause also ends the pause and gives the pause button its caption back.
    AbbruchFlag() = true;
    PauseFlag() = false;
    pauseBeschriften(false, false);
}

void TFormKohl::BitBtnUnterbrechenClick()
{
    PauseFlag() = !PauseFlag();
    pauseBeschriften(PauseFlag(), !PauseFlag());
    if (PauseFlag()) {
        repaintAusgeben();
        PauseHalten();
    }
}

void TFormKohl::TrackBarZGenerationenChange()
{
    tiefeBeschriften(false);
    ButtonsSchalten();
}

void TFormKohl::TrackBarTempoChange()
{
    AnimierenKohl = TrackBarTempo->Position() < TrackBarTempo->Maximum();
}

void TFormKohl::FormActivate()
{
    // Shown again: the language may have changed elsewhere, a pause does not carry over, and the
    // tree starts anew in the colouring of item 3 (selecting it restarts, as a click would).
    PauseFlag() = false;
    Waechst = false;
    TextVonAktivierung = true;
    CaptionsDeutschEnglisch();
    RadioGroupFarbe->SetzeItemIndex(3);
    BitBtnAnfangszustandClick();
}

// ---- state --------------------------------------------------------------------------------

QVariant TFormKohl::Zustand() const
{
    const QString wachstum = RekursivGewachsen ? QStringLiteral("rekursiv")
                             : NaechsteGeneration > 1 ? QStringLiteral("generationen")
                                                      : QStringLiteral("neu");
    // figuren: how far a recursive growth got (a stopped one drew part of the tree); neu: whether
    // the picture is the one a restart left (the recursive growth may start only then).
    // rtiefe: the depth a recursive growth went to; fort: the pause button's caption after a
    // continued pause.
    return QStringLiteral("farbe=%1,tiefe=%2,tempo=%3,wachstum=%4,gen=%5,aktivtext=%6,figuren=%7,neu=%8,rtiefe=%9,fort=%10")
        .arg(RadioGroupFarbe->ItemIndex())
        .arg(TrackBarZGenerationen->Position())
        .arg(TrackBarTempo->Position())
        .arg(wachstum)
        .arg(NaechsteGeneration - 1)
        .arg(TextVonAktivierung ? 1 : 0)
        .arg(Figuren)
        .arg(GeradeNeu ? 1 : 0)
        .arg(RekursionsTiefe)
        .arg(PauseFortgesetzt ? 1 : 0);
}

void TFormKohl::ZustandHerstellen(const QVariant &zustand)
{
    const QVariantMap z = ZustandsWerte(zustand.toString());
    if (z.isEmpty())
        return;
    // After the activation that showing the window queued, which restarts the tree.
    NachAktivierung([this, z] { herstellen(z); });
}

void TFormKohl::herstellen(const QVariantMap &z)
{
    if (z.contains(QStringLiteral("farbe")))
        RadioGroupFarbe->SetzeItemIndex(qBound(0, z.value(QStringLiteral("farbe")).toInt(), 3));
    if (z.contains(QStringLiteral("tiefe")))
        TrackBarZGenerationen->SetzePosition(z.value(QStringLiteral("tiefe")).toInt());
    if (z.contains(QStringLiteral("tempo")))
        TrackBarTempo->SetzePosition(z.value(QStringLiteral("tempo")).toInt());
    BitBtnAnfangszustandClick();
    const QString wachstum = z.value(QStringLiteral("wachstum")).toString();
    const int tiefe = TrackBarZGenerationen->Position();
    if (wachstum == QLatin1String("rekursiv")) {
        const int rtiefe = z.contains(QStringLiteral("rtiefe")) ? z.value(QStringLiteral("rtiefe")).toInt() : TrackBarZGenerationen->Position();
        RekursionsTiefe = rtiefe;
        if (z.contains(QStringLiteral("figuren")))
            FigurenGrenze = qMax(1, z.value(QStringLiteral("figuren")).toInt());
        const bool ganz = Figuren < FigurenGrenze;
        wachsen([&] {
            RekursivGewachsen = true;
            Anim.Rekursiv([&](TRekursion &r) { zeichneRekursion(r, 0, rtiefe, false, Anfangsstrecke()); }, false);
            // A stopped growth keeps the status line it had.
            if (ganz && (!z.contains(QStringLiteral("figuren")) || Figuren < FigurenGrenze || Figuren == (2 << rtiefe) - 1))
                statusSchreiben(rtiefe);
        });
        FigurenGrenze = 1 << 30;
    } else if (wachstum == QLatin1String("generationen")) {
        const int gen = qBound(0, z.value(QStringLiteral("gen"), tiefe).toInt(), MaxGeneration);
        if (gen >= 1)
            wachsen([&] { ZeichneGenerationen(1, gen, false); });
    }
    if (z.contains(QStringLiteral("neu"))) {
        GeradeNeu = z.value(QStringLiteral("neu")).toInt() == 1;
        ButtonsSchalten();
    }
    // The recursive button's caption differs by a blank between activation and the depth bar.
    if (z.contains(QStringLiteral("aktivtext")))
        tiefeBeschriften(z.value(QStringLiteral("aktivtext")).toInt() == 1);
    if (z.value(QStringLiteral("fort")).toInt() == 1 && !PauseFlag())
        pauseBeschriften(false, true);
}

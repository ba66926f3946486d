/*
 * Draws the window's dissection proof step by step. FormCreate derives the unit from the column
 * width and the image height, centres the figure through X0 and Y0 and calls PunkteFestlegen,
 * which computes every corner from a, b, the unit and the gap d. SchrittZeichnen draws one step
 * per number, and later steps depend on what earlier ones left behind. Step 4 replaces QuadratA,
 * QuadratB and QuadratC by their moved corners, which the cut points S, the windmill points M and
 * the points W already assume, and step 0 resets them through PunkteFestlegen. Pieces either move
 * through Anim with TStueck entries whose Zeichnen hooks draw or erase them, or jump by flashing
 * between two pictures in TeilSpringen and Wechseln.
 */
#include "proofs/area/UnitAbulDavi.h"

#include "platform/Canvas.h"
#include "player/Animation.h"
#include "player/Geschichte.h"
#include "player/Winkel.h"
#include "player/ZeichenSaetze.h"

#include <cmath>

namespace {

TEngineOptionen optionen()
{
    TEngineOptionen o;
    o.ZeichneLoeschtAbbruch = true;
    o.Aktivierung = TAktivierung::Schritt0Animiert;
    return o;
}

// Steps 3 and 12 fill the a-square with this colour, while the moving copies in steps 4, 9 and 13
// are filled with FarbeBlau.
constexpr TColor ReinBlau = 0xFF0000; // the a-square when it stands still

// The codes of the side labels, per square in the order of its corners.
constexpr std::array<TLage, 4> LagenC{Lage::UntenLinks, Lage::UntenRechts, Lage::ObenRechts, Lage::ObenLinks};
// For b's corners A, C, upper left and lower left: the shared leg A-C gets its label on the
// triangle's side (right), and the other three sides are labelled outward.
constexpr std::array<TLage, 4> LagenB{Lage::Rechts, Lage::Oben, Lage::Links, Lage::Unten};
// For a's corners C, B, upper right and upper left: each label lies outside the square, and the
// one of C-B lies below it, on the triangle's side.
constexpr std::array<TLage, 4> LagenA{Lage::Unten, Lage::Rechts, Lage::Oben, Lage::Links};

// Returns a copy of the polygon with every corner shifted by v and leaves the input unchanged, so
// a start position can be shifted afresh for each frame.
std::vector<QPoint> Verschoben(const std::vector<QPoint> &P, QPoint v)
{
    std::vector<QPoint> q = P;
    for (QPoint &p : q)
        p += v;
    return q;
}

} // namespace

TFormAbulDavi::TFormAbulDavi() : TBeweisFenster(14, optionen(), SatzAbulDavi) {}

// Example: spalteLinks 800 and height 600 give (800 - 96) / 35 = 20.1, cut to 20, and 600 * 0.8 /
// 24 = 20, so the unit is 20. A column narrower than 131 pixels gives 0 and is raised to 1.
int TFormAbulDavi::EinheitFuer(int spalteLinks, int h)
{
    // Wide: 2 b + a + 2 d and a margin, 35 units and 96 pixels; high: 24 units in 0.8 of the height.
    return qMax(1, Minimum(int((spalteLinks - 96) / 35.0), int(h * 0.8 / 24)));
}

void TFormAbulDavi::FormCreate()
{
    PanelDatum->SetzeCaption(QStringLiteral("15.09.2017"));

    const int e = EinheitFuer(SpalteLinks, Image1->height());
    Skalieren(e);
    const int a = SeiteA, b = SeiteB;
    // The gap d is three units: the b- and c-squares move d sideways, while the a- and c-squares
    // move only one unit e up or down.
    Luecke = 3 * e;
    const int d = Luecke;
    // The figure spans from X0 - b - d, the left edge of the moved b-square, to X0 + a + b + d,
    // the right corner of the moved c-square. This places that width of 2 b + a + 2 d in the
    // middle of the column.
    X0 = (SpalteLinks - (2 * b + a + 2 * d)) / 2 + b + d;
    // Vertically it spans from Y0 - b - a - e, the top of the raised a-square, to Y0 + a + e, the
    // lowest corner of the lowered c-square, centred in the image's height (y grows downward).
    Y0 = (Image1->height() - (2 * a + b + 2 * e)) / 2 + b + a + e;
    // This call needs X0, Y0 and Luecke, which are set just above.
    PunkteFestlegen();

    // The biography over the drawing surface, without a portrait: its text begins 152 pixels from
    // the panel's left edge.
    PanelAbulDavi = new TGeschichtsPanel(this, QString(), QString());
    PanelAbulDavi->Aufteilen({.BildLinks = true, .Rand = 0, .Luecke = 152, .Oben = 0, .Rahmen = {0, 0}, .FreiUnter = 0,
                              .MinRahmen = 0, .NameHoehe = 0});
    RichEditAbulDavi = PanelAbulDavi->RichEdit;
    // The biography panel covers the image from its top-left corner and is at most 1200 pixels
    // wide.
    TafelSetzen(PanelAbulDavi, QRect(0, 0, Minimum(Image1->width(), 1200), Image1->height()));

    // The formula below the square on b, at the figure's left margin.
    PanelSatzAnpassen(40, false, SeiteA + SeiteB, SeiteA);
    // The x is the left edge of the moved b-square and the y lies a / 2 below A, each less
    // BildRand.
    TafelSetzen(PanelSatz, X0 - b - d - BildRand, a / 2 + Y0 - BildRand);

    // The formula panel is tied to the steps above 12, and the biography to step 14 only.
    PanelBeiSchritt(PanelSatz, [](int s) { return s > 12; });
    PanelBeiSchritt(PanelAbulDavi, [](int s) { return s == 14; });
}

QString TFormAbulDavi::Titel() const
{
    return Deutsch ? QStringLiteral("Beweis des Satzes des Pythagoras: nach Zar l-Davi al-Radodod")
                   : QStringLiteral("Proof of Pythagoras´ Theorem: By Zar l-Davi al-Radodod");
}

void TFormAbulDavi::PunkteFestlegen()
{
    const int a = SeiteA, b = SeiteB, e = Einheit, d = Luecke;
    // R is the horizontal run of a line parallel to the hypotenuse across a height of a. The
    // hypotenuse runs a across for b down, so a down gives a·a/b across; for example, a = 100 and
    // b = 240 give 41.67, rounded to 42.
    R = Runden(double(a) * a / b);
    // The right angle is at C: A lies b below it and B lies a to its right.
    A = QPoint(X0, Y0);
    C = QPoint(X0, Y0 - b);
    B = QPoint(X0 + a, Y0 - b);
    QuadratA = {C, B, QPoint(X0 + a, Y0 - b - a), QPoint(X0, Y0 - b - a)};
    QuadratB = {A, C, QPoint(X0 - b, Y0 - b), QPoint(X0 - b, Y0)};
    // The c-square turns the side A->B, of direction (a, -b), by its perpendicular (b, a), so it
    // lies below and to the right of the hypotenuse.
    QuadratC = {A, QPoint(X0 + b, Y0 + a), QPoint(X0 + a + b, Y0 - b + a), B};
    // M1 and M2 lie a and b to the right of A' on its row, and M3 and M4 lie straight above them
    // at the height of E'. The windmill's four cuts end at these points.
    M1 = QPoint(X0 + a + d, Y0 + e);
    M2 = QPoint(X0 + b + d, Y0 + e);
    M3 = QPoint(X0 + b + d, Y0 - b + a + e);
    M4 = QPoint(X0 + a + d, Y0 - b + a + e);
    // S1 and S2 lie on the moved b-square's bottom and top edges, a to the left of its right edge;
    // S3 and S4 lie on its right and left edges, a below its top. S5 is where the cuts S1-S2 and
    // S3-S4 cross.
    S1 = QPoint(X0 - a - d, Y0);
    S2 = QPoint(X0 - a - d, Y0 - b);
    S3 = QPoint(X0 - d, Y0 - b + a);
    S4 = QPoint(X0 - b - d, Y0 - b + a);
    S5 = QPoint(X0 - a - d, Y0 - b + a);
    // The corners once step 4 has moved the squares: on b A'' = (X0 - d, Y0), C'' = (X0 - d, Y0 - b);
    // on c A' = (X0 + d, Y0 + e), D' = (X0 + b + d, Y0 + a + e), E' = (X0 + a + b + d, Y0 - b + a + e),
    // B' = (X0 + a + d, Y0 - b + e).
    const QPoint Ab(X0 - d, Y0), Bc(X0 + a + d, Y0 - b + e), Dc(X0 + b + d, Y0 + a + e), Ec(X0 + a + b + d, Y0 - b + a + e);
    // W1 is where the cut from S1 to C'' crosses the cell's lower edge, R to the left of S3. W2
    // and W5 lie a below B' and E' and R to their left, and W4 lies a below M3; these are corners
    // that the pieces of steps 10 and 11 reach.
    W1 = QPoint(Ab.x() - R, Ab.y() + a - b);
    W2 = QPoint(Bc.x() - R, Bc.y() + a);
    // W3 works out to M4's position, because M1.x equals B'.x and B'.y + a is M4's y.
    W3 = QPoint(M1.x(), Bc.y() + a);
    W4 = QPoint(Dc.x(), M3.y() + a);
    W5 = QPoint(Ec.x() - R, M3.y() + a);
    // Zelle lists its corners in the same order as QuadratA (lower left, lower right, upper right,
    // upper left), so moving corner 3 onto S2 in step 9 aligns the whole square.
    Zelle = {S5, S3, QPoint(X0 - d, Y0 - b), S2};
}

void TFormAbulDavi::TexteSchreiben()
{
    SchreibeAbulDavi();
}

void TFormAbulDavi::SchreibeAbulDavi()
{
    // The biography is written into the panel's rich text, in the chosen language, between
    // Beginnen and Beenden.
    TGeschichtsText t(RichEditAbulDavi);
    const bool d = Deutsch;
    t.Beginnen();
    t.Text(d ? QStringLiteral("Dies ist ein Beweis des herausragenden persischen Mathematikers und Astronomen")
             : QStringLiteral("This is a proof of the Persian mathematician and astronomer"));
    if (d) {
        t.Name(QStringLiteral("      Zar l-Davi al-Dararevude"));
        t.Name(QStringLiteral("      (auch: al-Radodod)"), SchriftNormal, false);
    } else {
        t.Name(QStringLiteral("       Zar l-Davi al-Radodod"));
    }
    t.Name(QStringLiteral("                   (940 - 998)"));
    t.Abstand();
    t.Text(d ? QStringLiteral("Mit 19 Jahren ging er nach Bagdad, damals ein Mittelpunkt der Wissenschaften. Dort "
                              "arbeitete er mit einem steinernen Sextanten von mehr als 18 Metern Länge.")
             : QStringLiteral("At the age of 19 he moved to Baghdad, then a centre of the sciences. There he worked "
                              "with a stone sextant more than 18 metres long."));
    t.Abstand();
    t.Text(d ? QStringLiteral("Zusammen mit al-Biruni beobachtete er eine Mondfinsternis.")
             : QStringLiteral("Together with al-Biruni he observed an eclipse of the moon."));
    t.Abstand();
    t.Text(d ? QStringLiteral("Er benutzte schon früh den Tangens und stellte Tafeln aller sechs "
                              "trigonometrischen Funktionen in Schritten von einem Viertelgrad auf.")
             : QStringLiteral("He was one of the first to use the tangent, and he compiled tables of all six "
                              "trigonometric functions in steps of a quarter of a degree."));
    t.Abstand();
    t.Text(d ? QStringLiteral("Von ihm stammen der Sinussatz für Kugeldreiecke und die Erklärung der "
                              "trigonometrischen Funktionen am Einheitskreis.")
             : QStringLiteral("He found the law of sines for spherical triangles and defined the trigonometric "
                              "functions on the unit circle."));
    t.Abstand();
    t.Text(d ? QStringLiteral("Ein Krater auf dem Mond trägt seinen Namen.")
             : QStringLiteral("A crater on the moon is named after him."));
    t.Beenden();
}

void TFormAbulDavi::Bei(QPoint P, QPoint Q, const QString &text, TLage lage, bool sichtbar)
{
    // Erased on a box of the background colour.
    SchreibeBei(Z, P, Q, text, FarbeBeschriftung, lage, sichtbar, SchriftNormal);
}

void TFormAbulDavi::Flaeche(const std::vector<QPoint> &P, TColor fuell, const QString &text, TColor textFarbe)
{
    // The polygon is outlined in black, 3 pixels wide.
    Z.Polygon(P, fuell, clSchwarz, 3);
    // Only a four-cornered polygon gets a label, at the midpoint of its diagonal P[0]-P[2];
    // triangles and empty text get none, and a negative textFarbe means FarbeText.
    if (P.size() == 4 && !text.isEmpty())
        QuadratText((P[0] + P[2]) / 2, fuell, text, textFarbe >= 0 ? textFarbe : FarbeText);
}

void TFormAbulDavi::QuadratText(QPoint mitte, TColor fuell, const QString &text, TColor textFarbe)
{
    TCanvas &c = Leinwand();
    c.Font.Groesse = SchriftViereck;
    c.Font.Fett = true;
    c.Font.Farbe = textFarbe;
    c.Brush.Stil = TPinselStil::Solid;
    c.Brush.Farbe = fuell;
    // The text is centred by its extent using integer halves: a 40 by 30 label at (100, 200)
    // starts at (80, 185). The solid brush in the fill colour makes the label's box match the
    // square.
    const QSize s = c.TextExtent(text);
    c.TextOut(mitte.x() - s.width() / 2, mitte.y() - s.height() / 2, text);
}

void TFormAbulDavi::SeitenBeschriften(const std::vector<QPoint> &Q, const QString &text,
                                      const std::array<TLage, 4> &lagen, bool sichtbar, const std::array<bool, 4> &welche)
{
    // Side i runs from corner i to corner i + 1, and the last side runs back to corner 0. Q needs
    // four corners, and welche selects which sides are labelled.
    for (size_t i = 0; i < 4; ++i)
        if (welche[i])
            Bei(Q[i], Q[(i + 1) % 4], text, lagen[i], sichtbar);
}

void TFormAbulDavi::CutMasse(bool sichtbar)
{
    // Labels the eight pieces into which the cuts S1-S2 and S3-S4 divide the moved b-square's
    // edges, each as a or b - a outside the square, going clockwise from the upper left.
    const QString a = QStringLiteral("a"), ba = QStringLiteral("b-a");
    const QPoint Ab = QuadratB[0], Cb = QuadratB[1], Gb = QuadratB[2], Fb = QuadratB[3];
    Bei(Gb, S2, ba, Lage::Oben, sichtbar);
    Bei(S2, Cb, a, Lage::Oben, sichtbar);
    Bei(Cb, S3, a, Lage::Rechts, sichtbar);
    Bei(S3, Ab, ba, Lage::Rechts, sichtbar);
    Bei(Ab, S1, a, Lage::Unten, sichtbar);
    Bei(S1, Fb, ba, Lage::Unten, sichtbar);
    Bei(S4, Fb, ba, Lage::Links, sichtbar);
    Bei(S4, Gb, a, Lage::Links, sichtbar);
}

void TFormAbulDavi::QuadrateVerschieben(bool weg, bool animiert)
{
    const int d = Luecke, e = Einheit;
    // The frame count is half the length of the c-square's path (d, e) divided by the tempo, at
    // least 1. For example, d = 60 and e = 20 at tempo 2 give 63.2 * 0.5 / 2 = 15.8, rounded to
    // 16.
    const int n = qMax(1, Runden(std::sqrt(double(d) * d + double(e) * e) * 0.5 / Anim.Tempo()));
    auto quadrat = [this](const std::vector<QPoint> &P, TColor fuell, const QString &text) {
        TStueck s;
        s.P = P;
        s.Fuell = fuell;
        // Erasing paints the piece in the background colour with an outline of the same width;
        // drawing labels it in black.
        s.Zeichnen = [this, text](const TStueck &st, bool loeschen) {
            const TColor bg = FarbeAus(FarbeHintergrund);
            if (loeschen)
                Z.Polygon(st.P, bg, bg, 3);
            else
                Flaeche(st.P, st.Fuell, text, clSchwarz);
        };
        return s;
    };
    std::vector<TStueck> st{quadrat(QuadratA, FarbeAus(FarbeBlau), QStringLiteral("a²")),
                            quadrat(QuadratB, FarbeAus(FarbeGruen), QStringLiteral("b²")),
                            quadrat(QuadratC, FarbeAus(FarbeRot), QStringLiteral("c²"))};
    const std::vector<std::vector<QPoint>> start{QuadratA, QuadratB, QuadratC};
    // s = 1 moves the squares away from the triangle (a up, b left, c right and down), and s = -1
    // moves them back by the same offsets.
    const int s = weg ? 1 : -1;
    TBewegungsOptionen o;
    // The Danach hook redraws the triangle's outline in black, 3 pixels wide.
    o.Danach = [this] {
        TCanvas &c = Leinwand();
        c.Pen.Stil = TStiftStil::Solid;
        c.Pen.Farbe = clSchwarz;
        c.Pen.Breite = 3;
        c.MoveTo(A);
        c.LineTo(B);
        c.LineTo(C);
        c.LineTo(A);
    };
    // Each frame shifts the start corners afresh by the fraction reached, so the offsets do not
    // pile up.
    Anim.Bewegen(st, n, animiert, o, Warten120, [&](std::vector<TStueck> &q, double anteil) {
        // The offsets stop at d and e, so rounding never moves a square past its place.
        const int ox = qMin(d, Runden(anteil * d)), oy = qMin(e, Runden(anteil * e));
        q[0].P = Verschoben(start[0], QPoint(0, -oy * s));
        q[1].P = Verschoben(start[1], QPoint(-ox * s, 0));
        q[2].P = Verschoben(start[2], QPoint(ox * s, oy * s));
    });
    // The squares keep their end corners, which steps 5 to 12 and the move back in step 13 use.
    QuadratA = st[0].P;
    QuadratB = st[1].P;
    QuadratC = st[2].P;
}

void TFormAbulDavi::FlaecheBlenden(const TFarbe &fuellVon, const TFarbe &fuellNach, const TFarbe &stiftVon,
                                   const TFarbe &stiftNach, bool animiert)
{
    // Fill and outline fade together: the fill with an outline of its own colour, then the outline.
    TEinblendOptionen o;
    o.Warten = Warten80;
    o.Zwischen = true;
    Anim.Einblenden({{[this](TColor f) { Z.Polygon({A, B, C}, f, f, 3); }, fuellVon, fuellNach},
                     {[this](TColor f) {
                          TCanvas &c = Leinwand();
                          c.Pen.Stil = TStiftStil::Solid;
                          c.Pen.Farbe = f;
                          c.Pen.Breite = 3;
                          c.MoveTo(A);
                          c.LineTo(B);
                          c.LineTo(C);
                          c.LineTo(A);
                      },
                      stiftVon, stiftNach}},
                    animiert, o);
}

void TFormAbulDavi::Wechseln(const std::function<void()> &erstes, const std::function<void()> &zweites, bool animiert)
{
    // z is twice the distance from the tempo to the slider's maximum. For example, maximum 4 and
    // tempo 1 give z = 6 and 12 frames.
    const int z = (TrackBarTempo->maximum() - Anim.Tempo()) * 2;
    TAnimation w;
    w.Schritte = 2 * z;
    w.Takt = 2;
    w.WartenZuerst = true;
    w.AbbruchTesten = false;
    w.OhneAnimationZeichnen = false;
    w.Warten = Warten120;
    // Odd frames show the second picture and even frames the first.
    w.Zeichnen = [&](const TTeilschritt &t) {
        if (t.I % 2 == 1)
            zweites();
        else
            erstes();
    };
    // At the slider's maximum z is 0, and Abspielen is called with animation off.
    Anim.Abspielen(w, animiert && z > 0);
}

void TFormAbulDavi::TeilSpringen(const std::vector<std::vector<QPoint>> &stuecke,
                                 const std::vector<std::vector<QPoint>> &plaetze, const std::vector<TColor> &farben,
                                 bool animiert)
{
    const TColor bg = FarbeAus(FarbeHintergrund), rot = FarbeAus(FarbeRot);
    // Shows the pieces' homes in the background colour and their places in the pieces' colours;
    // stuecke, plaetze and farben go together index by index.
    auto gesprungen = [&] {
        for (size_t i = 0; i < stuecke.size(); ++i) {
            Z.Polygon(stuecke[i], bg);
            Z.Polygon(plaetze[i], farben[i]);
        }
    };
    // Shows the pieces back at home and their places in the c-square's red.
    auto daheim = [&] {
        for (size_t i = 0; i < stuecke.size(); ++i) {
            Z.Polygon(stuecke[i], farben[i]);
            Z.Polygon(plaetze[i], rot);
        }
    };
    // The jumped picture is drawn before the flashing, so it is on the canvas before Wechseln
    // starts.
    gesprungen();
    Wechseln(gesprungen, daheim, animiert);
}

void TFormAbulDavi::SchrittZeichnen(int n, bool animiert)
{
    const QString a = QStringLiteral("a"), b = QStringLiteral("b"), c = QStringLiteral("c");
    const TColor gruen = FarbeAus(FarbeGruen), blau = FarbeAus(FarbeBlau), rot = FarbeAus(FarbeRot),
                 bg = FarbeAus(FarbeHintergrund);
    switch (n) {
    case 0:
        // Step 0 recomputes every point, which undoes step 4's moved corners, and redraws the
        // triangle on a blank canvas.
        PunkteFestlegen();
        Z.Leeren(bg);
        Z.Polygon({A, B, C}, FarbeAus(FarbeDreieck), clSchwarz, 3);
        // Draws the right-angle mark at C, between CA and CB.
        Z.ZeichneRechterWinkel(A, C, B, clSchwarz);
        Bei(A, C, b, Lage::Links);
        Bei(B, C, a, Lage::Oben);
        Bei(A, B, c, Lage::UntenRechts);
        break;
    case 1:
        Flaeche(QuadratC, rot, QStringLiteral("c²"));
        SeitenBeschriften(QuadratC, c, LagenC, true);
        break;
    case 2:
        Flaeche(QuadratB, gruen, QStringLiteral("b²"));
        SeitenBeschriften(QuadratB, b, LagenB, true);
        break;
    case 3:
        Flaeche(QuadratA, ReinBlau, QStringLiteral("a²"));
        SeitenBeschriften(QuadratA, a, LagenA, true);
        break;
    case 4:
        // The outer labels that the moved squares do not cover.
        SeitenBeschriften(QuadratC, c, LagenC, false, {true, false, true, false});
        SeitenBeschriften(QuadratB, b, LagenB, false, {false, true, false, true});
        SeitenBeschriften(QuadratA, a, LagenA, false, {false, true, false, true});
        QuadrateVerschieben(true, animiert);
        SeitenBeschriften(QuadratC, c, LagenC, true);
        SeitenBeschriften(QuadratB, b, LagenB, true);
        // Side 0 of the a-square, its edge C-B facing the triangle, stays unlabelled after the
        // move.
        SeitenBeschriften(QuadratA, a, LagenA, true, {false, true, true, true});
        break;
    case 5: {
        // Step 5 fades the triangle into the background, gives the c-square its windmill and gives
        // the b-square its two cuts.
        FlaecheBlenden(FarbeDreieck, FarbeHintergrund, FarbeDunkel, FarbeHintergrund, animiert);
        const QPoint Ac = QuadratC[0], Dc = QuadratC[1], Ec = QuadratC[2], Bc = QuadratC[3];
        // The windmill's four cuts, each of length b, run from the c-square's corners to M2, M3,
        // M4 and M1.
        Z.Linie(Ac, M2, clSchwarz, 3);
        Z.Linie(Dc, M3, clSchwarz, 3);
        Z.Linie(Ec, M4, clSchwarz, 3);
        Z.Linie(Bc, M1, clSchwarz, 3);
        // A'-M1 has length a and B'-M1 has length b.
        Bei(Ac, M1, a, Lage::Oben);
        Bei(Bc, M1, b, Lage::Links);
        SeitenBeschriften(QuadratB, b, LagenB, false);
        // The cuts pass a unit from the square's middle, closer than half its label: "b²" goes
        // from the middle into the middle of the large cell below left.
        const QString b2 = QStringLiteral("b²");
        // Writing b² in green on the green fill erases the centred label.
        QuadratText((QuadratB[0] + QuadratB[2]) / 2, gruen, b2, gruen);
        Z.Linie(S1, S2, clSchwarz, 3);
        Z.Linie(S3, S4, clSchwarz, 3);
        // The midpoint of S5 and the lower-left corner is the middle of the cell of side b - a.
        QuadratText((S5 + QuadratB[3]) / 2, gruen, b2, clSchwarz);
        CutMasse(true);
        break;
    }
    case 6:
        // Step 6: the triangle C'', upper left, S3, with a leg b along the top and a leg a down
        // the right edge, jumps to A', D', M2, whose legs are b across and a down.
        TeilSpringen({{QuadratB[1], QuadratB[2], S3}}, {{QuadratC[0], QuadratC[1], M2}}, {gruen}, animiert);
        break;
    case 7:
        // Step 7: the other half of the top strip, upper left, S4, S3, jumps to E', B', M4.
        TeilSpringen({{QuadratB[2], S4, S3}}, {{QuadratC[2], QuadratC[3], M4}}, {gruen}, animiert);
        break;
    case 8:
        // Step 8: the lower-left square of side b - a fills the windmill's centre.
        TeilSpringen({{S1, S5, S4, QuadratB[3]}}, {{M1, M2, M3, M4}}, {gruen}, animiert);
        break;
    case 9: {
        // Step 9 first hides the a-square's outer labels.
        SeitenBeschriften(QuadratA, a, LagenA, false, {false, true, true, true});
        // The a-square leaves an empty frame and slides into the corner of the b-square; the
        // labels of that corner, which it passes over, lie beneath it.
        const std::vector<QPoint> rahmen = QuadratA;
        TStueck s;
        s.P = QuadratA;
        s.Fuell = blau;
        s.Zeichnen = [this](const TStueck &st, bool loeschen) {
            const TColor hg = FarbeAus(FarbeHintergrund);
            if (loeschen)
                Z.Polygon(st.P, hg, hg, 3);
            else
                Flaeche(st.P, st.Fuell, QStringLiteral("a²"), clSchwarz);
        };
        std::vector<TStueck> st{s};
        TBewegungsOptionen o;
        o.Warten = Warten40;
        // The Fest hook draws the empty frame with a clear brush and then sets the brush back to
        // solid. It also redraws the two a labels on the corner's top and right edges.
        o.Fest = [this, rahmen] {
            TCanvas &cv = Leinwand();
            cv.Brush.Stil = TPinselStil::Leer;
            cv.Pen.Stil = TStiftStil::Solid;
            cv.Pen.Farbe = clSchwarz;
            cv.Pen.Breite = 3;
            cv.Polygon(rahmen);
            cv.Brush.Stil = TPinselStil::Solid;
            Bei(S2, QuadratB[1], QStringLiteral("a"), Lage::Oben);
            Bei(QuadratB[1], S3, QStringLiteral("a"), Lage::Rechts);
        };
        // Moves corner 3 of the a-square onto Zelle's corner 3, S2, so dx = -(a + d) and dy = a +
        // e.
        const int dx = Zelle[3].x() - QuadratA[3].x(), dy = Zelle[3].y() - QuadratA[3].y();
        // QuadratA itself keeps the frame's corners, and step 12 redraws the square there.
        Anim.Verschieben(st, dx, dy, animiert, o);
        // The square's last erasures near its place may have touched the lines that meet the
        // corner's edges; they are drawn again.
        Z.Linie(QuadratB[2], S2, clSchwarz, 3);
        Z.Linie(S4, S5, clSchwarz, 3);
        Z.Linie(S1, S5, clSchwarz, 3);
        Z.Linie(S3, QuadratB[0], clSchwarz, 3);
        // The cut parallel to the hypotenuse through the lower cell and the moved square, and its
        // counterpart in the empty frame.
        Z.Linie(S1, QuadratB[1], clSchwarz, 3);
        // In the frame, the same cut runs from its upper-right corner to the point R to the left
        // of its lower-right corner, just as the cut S1-C'' runs in the moved square from C'' to
        // W1.
        Z.Linie(rahmen[2], rahmen[1] - QPoint(R, 0), clSchwarz, 3);
        break;
    }
    case 10:
        // Step 10: right of the cut, the lower green quadrilateral and the blue triangle of the
        // cell jump into the c-square, and the blue one lands on W2, W3, B'.
        TeilSpringen({{S1, QuadratB[0], S3, W1}, {S3, W1, QuadratB[1]}},
                     {{QuadratC[0], M1, W3, W2}, {W2, W3, QuadratC[3]}}, {gruen, blau}, animiert);
        break;
    case 11:
        // Step 11: left of the cut, the blue part of the cell and the green triangle jump to E',
        // M3, W4, W5 and to W4, W5, D'.
        TeilSpringen({{S2, S5, W1, QuadratB[1]}, {S1, S5, W1}}, {{QuadratC[2], M3, W4, W5}, {W4, W5, QuadratC[1]}},
                     {blau, gruen}, animiert);
        break;
    case 12: {
        // The nine-corner region is what zweites fills in green, and klein1 and klein2 are the
        // places of the two blue pieces of steps 10 and 11.
        const std::vector<QPoint> neuneck{QuadratC[3], W3, W2, QuadratC[0], QuadratC[1], W5, W4, M3, QuadratC[2]};
        const std::vector<QPoint> klein1{W2, W3, QuadratC[3]}, klein2{QuadratC[2], M3, W4, W5};
        auto erstes = [&] {
            Z.Polygon(QuadratA, blau);
            Z.Polygon(QuadratB, gruen);
            Z.Polygon(neuneck, rot);
            Z.Polygon(klein1, rot);
            Z.Polygon(klein2, rot);
        };
        auto zweites = [&] {
            Z.Polygon(QuadratA, bg);
            Z.Polygon(QuadratB, bg);
            Z.Polygon(neuneck, gruen);
            Z.Polygon(klein1, blau);
            Z.Polygon(klein2, blau);
        };
        // The first picture is on the canvas before the flashing starts.
        erstes();
        Wechseln(erstes, zweites, animiert);
        // The labels go before the squares are drawn whole, so that their boxes leave no notch.
        CutMasse(false);
        SeitenBeschriften(QuadratC, c, LagenC, false);
        Flaeche(QuadratC, rot, QStringLiteral("c²"));
        Flaeche(QuadratB, gruen, QStringLiteral("b²"));
        Flaeche(QuadratA, ReinBlau, QStringLiteral("a²"));
        break;
    }
    case 13:
        // Step 13 reverses step 5's fade and step 4's move.
        FlaecheBlenden(FarbeHintergrund, FarbeDreieck, FarbeHintergrund, FarbeDunkel, animiert);
        QuadrateVerschieben(false, animiert);
        break;
    default:
        break;
    }
}

/*
 * Defines the program-wide flags, palette and screen metrics, and resets them in
 * PythDatenInitialisieren. MetrikenSetzen derives the font sizes, angle radii and line pitches
 * from BildBreite and BildHoehe in three screen classes. The colour routines convert between a
 * packed $00BBGGRR value and separate channels and blend between colours. Warten counts nested
 * waits so that WarteTiefe can report whether an animation or pause is running.
 */
#include "base/UnitPythDaten.h"

#include "platform/Programmfenster.h"
#include "platform/Uhr.h"
#include "platform/Zufall.h"

#include <cmath>

quint8 InfoSeite = 0;
bool Abbrechen = false;
bool Pausiert = false;
bool AnimierenGemeinsam = false;
bool Deutsch = true;

TFarbe FarbeHintergrund, FarbeDreieck, FarbeRot, FarbeBlau, FarbeGruen, FarbeDunkel, FarbeHellblau,
    FarbeHellrot, FarbeHellgruen, FarbeBlassgruen, FarbeHellorange, FarbePanel;
TColor FarbeText = 0;
TColor FarbeBeschriftung = 0;

qint32 BildBreite = 1027, BildHoehe = 740, SpalteBreite = 177, SpalteLinks = 818;
qint32 SchriftKlein = 12, SchriftNormal = 16, SchriftGross = 20;
qint32 Zeilenhoehe = 32, Zeilenhoehe15 = 48, Zeilenhoehe125 = 40;
qint32 RadiusAlpha = 56, RadiusBeta = 40, RadiusGamma = 32;
TBildschirmklasse Bildschirmklasse = TBildschirmklasse::Klein;

// The picture size and column width are set before MetrikenSetzen, because it derives everything
// else from them.
void PythDatenInitialisieren()
{
    FarbeSetzen(FarbeHintergrund, 0x9FFFDF);
    FarbeSetzen(FarbeDreieck, 0x24FFFA);
    FarbeSetzen(FarbeRot, 0x3F3FFF);
    FarbeSetzen(FarbeBlau, 0xFF9F3F);
    FarbeSetzen(FarbeGruen, 0x1FDF1F);
    FarbeSetzen(FarbeDunkel, 0x1F1F1F);
    FarbeSetzen(FarbeHellblau, 0xFFDFDF);
    FarbeSetzen(FarbeHellrot, 0xDFDFFF);
    FarbeSetzen(FarbeHellgruen, 0xBFFF9F);
    FarbeSetzen(FarbeBlassgruen, 0xDFFFBF);
    FarbeSetzen(FarbeHellorange, 0x9FBFFF);
    FarbeSetzen(FarbePanel, 0x9FFFBF);
    FarbeText = 0x000000;
    FarbeBeschriftung = 0x37379B;
    InfoSeite = 0;
    Abbrechen = false;
    Pausiert = false;
    AnimierenGemeinsam = false;
    Deutsch = true;
    SpalteBreite = 177;
    BildBreite = 1027;
    BildHoehe = 740;
    MetrikenSetzen();
}

// For 1027 x 740 this gives SpalteLinks 1027 - 177 - 32 = 818, class Klein, and pitches 32, 48 and
// 40, matching the load-time values. Both bounds must hold, so 1600 x 900 is Mittel.
void MetrikenSetzen()
{
    SpalteLinks = BildBreite - SpalteBreite - 32;
    if (BildBreite >= 1600 && BildHoehe >= 1050)
        Bildschirmklasse = TBildschirmklasse::Gross;
    else if (BildBreite >= 1280 && BildHoehe >= 840)
        Bildschirmklasse = TBildschirmklasse::Mittel;
    else
        Bildschirmklasse = TBildschirmklasse::Klein;
    switch (Bildschirmklasse) {
    case TBildschirmklasse::Gross:
        SchriftKlein = 16; SchriftNormal = 20; SchriftGross = 24;
        RadiusAlpha = 72; RadiusBeta = 56; RadiusGamma = 40;
        break;
    case TBildschirmklasse::Mittel:
        SchriftKlein = 14; SchriftNormal = 18; SchriftGross = 22;
        RadiusAlpha = 60; RadiusBeta = 44; RadiusGamma = 36;
        break;
    case TBildschirmklasse::Klein:
        SchriftKlein = 12; SchriftNormal = 16; SchriftGross = 20;
        RadiusAlpha = 56; RadiusBeta = 40; RadiusGamma = 32;
        break;
    }
    // Integer division: for Mittel, 36 gives 36 + 18 = 54 and 36 + 9 = 45.
    Zeilenhoehe = 2 * SchriftNormal;
    Zeilenhoehe15 = Zeilenhoehe + Zeilenhoehe / 2;
    Zeilenhoehe125 = Zeilenhoehe + Zeilenhoehe / 4;
}

void MetrikenFuerMonitor(int breite, int hoehe)
{
    // A 1920 x 1080 monitor becomes 1904 x 1040, which is Mittel, not Gross, because 1040 < 1050.
    BildBreite = breite - 16;
    BildHoehe = hoehe - 40;
    MetrikenSetzen();
}

namespace {
QSize festgelegterMonitor;
}

void MonitorFestlegen(QSize groesse)
{
    festgelegterMonitor = groesse;
}

QSize MonitorGroesse(QSize bildschirm)
{
    // A screen smaller than the smallest window gets the layout of the smallest window (the
    // program window scrolls there).
    if (festgelegterMonitor.isEmpty())
        return bildschirm.isEmpty() ? bildschirm : bildschirm.expandedTo(QSize(TProgrammFenster::MinBreite, TProgrammFenster::MinHoehe));
    return festgelegterMonitor;
}

void FarbeSetzen(TFarbe &F, TColor C)
{
    // The low byte is R, the next is G, and everything above is B; for example 0x010203 gives R 3,
    // G 2, B 1.
    F.R = C % 256;
    C = C / 256;
    F.G = C % 256;
    F.B = C / 256;
}

TColor FarbeAus(TFarbe F)
{
    // Channels outside 0..255 spill into their neighbours; nothing is masked.
    return qint32(quint32(F.B) << 16) + qint32(quint32(F.G) << 8) + F.R;
}

TFarbe Farbe(TColor c)
{
    TFarbe f;
    FarbeSetzen(f, c);
    return f;
}

void FarbeSchritt(TFarbe Basis, TFarbe Ziel, TFarbe &Schritt)
{
    // One thirty-second of the difference, truncated toward zero. A rise of 100 gives a step of 3,
    // so 32 steps reach 96, not 100.
    Schritt.R = (Ziel.R - Basis.R) / 32;
    Schritt.G = (Ziel.G - Basis.G) / 32;
    Schritt.B = (Ziel.B - Basis.B) / 32;
}

void FarbeStufeRGB(TFarbe Basis, TFarbe Schritt, int k, TFarbe &Ergebnis)
{
    Ergebnis.R = Basis.R + k * Schritt.R;
    Ergebnis.G = Basis.G + k * Schritt.G;
    Ergebnis.B = Basis.B + k * Schritt.B;
}

TColor FarbeStufe(TFarbe Basis, TFarbe Schritt, int k)
{
    TFarbe e;
    FarbeStufeRGB(Basis, Schritt, k, e);
    return FarbeAus(e);
}

TColor FarbeZwischen(TFarbe Basis, TFarbe Ziel, int k, int n)
{
    // k = 0 gives Basis and k = n gives Ziel. For n = 0 the target is returned without dividing.
    if (n == 0)
        return FarbeAus(Ziel);
    TFarbe e;
    e.R = (Basis.R * (n - k) + Ziel.R * k) / n;
    e.G = (Basis.G * (n - k) + Ziel.G * k) / n;
    e.B = (Basis.B * (n - k) + Ziel.B * k) / n;
    return FarbeAus(e);
}

void FarbeMitte(TFarbe A, TFarbe B, TFarbe &M)
{
    M.R = (A.R + B.R) / 2;
    M.G = (A.G + B.G) / 2;
    M.B = (A.B + B.B) / 2;
}

double Glaettung(double x)
{
    // Maps 0..1 onto 0..1 with zero slope at both ends; 0.5 gives 0.5.
    return (1.0 - std::cos(3.14159265358979323846L * x)) * 0.5;
}

namespace {
int warteTiefe = 0;
}

void Warten(int n)
{
    // The counter brackets the wait, and FensterNeuAufbauen reads it to defer a rebuild.
    ++warteTiefe;
    AktuelleUhr().Warte(n < 0 ? 0 : n);
    --warteTiefe;
}

int WarteTiefe()
{
    return warteTiefe;
}

float Winkel(QPoint P, QPoint Q)
{
    // The y difference is reversed because screen y grows downward, so the angle of Q seen from P
    // is counted counter-clockwise.
    return float(std::atan2(double(P.y() - Q.y()), double(Q.x() - P.x())));
}

double Abstand(QPoint P, QPoint Q)
{
    // 64-bit differences, so squaring large coordinates cannot overflow int.
    qint64 dx = P.x() - Q.x(), dy = P.y() - Q.y();
    return std::sqrt(double(dx * dx + dy * dy));
}

int Vorzeichen(int x)
{
    return x > 0 ? 1 : (x < 0 ? -1 : 0);
}

int Minimum(int a, int b) { return b < a ? b : a; }
int Maximum(int a, int b) { return b > a ? b : a; }
double MinimumReal(double a, double b) { return b < a ? b : a; }
double MaximumReal(double a, double b) { return b > a ? b : a; }

int Zufall(int a, int b)
{
    return a + ZufallZahl(b - a + 1);
}

int Runden(double x)
{
    return int(std::nearbyint(x));
}

int Abschneiden(double x)
{
    return int(std::trunc(x));
}

bool DeutschFuerSprache(const QString &sprache)
{
    const QString s = sprache.trimmed().toLower();
    // "C", "C.UTF-8", "POSIX" and empty count as German; "de_AT.UTF-8" is German, while "en-US"
    // and "deu" are not.
    if (s.isEmpty() || s == QLatin1String("c") || s.startsWith(QLatin1String("c.")) || s == QLatin1String("posix"))
        return true;
    return s == QLatin1String("de") || s.startsWith(QLatin1String("de-")) || s.startsWith(QLatin1String("de_"))
           || s.startsWith(QLatin1String("de."));
}

bool DeutschFuerUmgebung()
{
    QString sprache;
    for (const char *name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        sprache = qEnvironmentVariable(name);
        if (!sprache.isEmpty())
            break;
    }
    const QString c = sprache.toLower();
    const bool ohneSprache = c.isEmpty() || c == QLatin1String("c") || c.startsWith(QLatin1String("c.")) || c == QLatin1String("posix");
    const QString erste = qEnvironmentVariable("LANGUAGE").section(QLatin1Char(':'), 0, 0);
    // LANGUAGE overrides only a locale that names a language. LANG=en_US.UTF-8 with LANGUAGE=de:en
    // gives "de", whereas LANG=C keeps C and stays German.
    if (!ohneSprache && !erste.isEmpty())
        sprache = erste;
    return DeutschFuerSprache(sprache);
}

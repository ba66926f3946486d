// The shared unit of all windows: program-wide flags, the palette, the screen metrics
// with the font sizes derived from them, and small arithmetic, colour and timing routines.
#pragma once

#include "platform/Canvas.h"

#include <QPoint>
#include <QSize>

struct TFarbe {
    qint32 R = 0;
    qint32 G = 0;
    qint32 B = 0;
    bool operator==(const TFarbe &) const = default;
};

enum class TBildschirmklasse { Klein, Mittel, Gross };

// Flags
extern quint8 InfoSeite;
extern bool Abbrechen;
extern bool Pausiert;
extern bool AnimierenGemeinsam;
extern bool Deutsch;

// Palette
extern TFarbe FarbeHintergrund, FarbeDreieck, FarbeRot, FarbeBlau, FarbeGruen, FarbeDunkel,
    FarbeHellblau, FarbeHellrot, FarbeHellgruen, FarbeBlassgruen, FarbeHellorange, FarbePanel;
extern TColor FarbeText;
extern TColor FarbeBeschriftung;

// Plain screen colours ($00BBGGRR)
constexpr TColor clRot = 0x0000FF;
constexpr TColor clBlau = 0xFF0000;
constexpr TColor clPurpur = 0x800080;
constexpr TColor clKastanie = 0x000080;
constexpr TColor clGruen = 0x008000;
constexpr TColor clSilber = 0xC0C0C0;
constexpr TColor clCyan = 0xFFFF00;
constexpr TColor clLimette = 0x00FF00;
constexpr TColor clSchwarz = 0x000000;
constexpr TColor clWeiss = 0xFFFFFF;
constexpr TColor clGrau = 0x808080;

// Screen metrics
extern qint32 BildBreite, BildHoehe, SpalteBreite, SpalteLinks;
extern qint32 SchriftKlein, SchriftNormal, SchriftGross;
extern qint32 Zeilenhoehe, Zeilenhoehe15, Zeilenhoehe125;
extern qint32 RadiusAlpha, RadiusBeta, RadiusGamma;
extern TBildschirmklasse Bildschirmklasse;

// Puts every global back to its value at program load (palette, flags, default metrics).
void PythDatenInitialisieren();
// The language the program starts in for the desktop's language (a name as "de-DE", "en-US",
// "de_AT.UTF-8" or "C"): German for German and where the desktop names no language (C, POSIX,
// empty), English for every other language.
bool DeutschFuerSprache(const QString &sprache);
// The same for the language the environment names for messages (LC_ALL, LC_MESSAGES, LANG, and
// the first of LANGUAGE where the locale is not C).
bool DeutschFuerUmgebung();
void MetrikenSetzen();
// BildBreite and BildHoehe from a monitor size, then MetrikenSetzen.
void MetrikenFuerMonitor(int breite, int hoehe);
// The monitor size the windows are laid out for: the screen's, unless another was set (a program
// window that is not maximised lays its pages out as for a monitor of its own size). An empty
// size goes back to the screen's. A screen smaller than the smallest program window counts as one
// of that window's size.
void MonitorFestlegen(QSize groesse);
QSize MonitorGroesse(QSize bildschirm);

void FarbeSetzen(TFarbe &F, TColor C);
TColor FarbeAus(TFarbe F);
void FarbeSchritt(TFarbe Basis, TFarbe Ziel, TFarbe &Schritt);
TColor FarbeStufe(TFarbe Basis, TFarbe Schritt, int k);
void FarbeStufeRGB(TFarbe Basis, TFarbe Schritt, int k, TFarbe &Ergebnis);
TColor FarbeZwischen(TFarbe Basis, TFarbe Ziel, int k, int n);
void FarbeMitte(TFarbe A, TFarbe B, TFarbe &M);
TFarbe Farbe(TColor c);

double Glaettung(double x);
// Waits n milliseconds while the interface stays alive; a negative time counts as 0.
void Warten(int n);
// How many waits are running inside each other (0: no animation and no pause is waiting).
int WarteTiefe();
float Winkel(QPoint P, QPoint Q);
double Abstand(QPoint P, QPoint Q);
int Vorzeichen(int x);
int Minimum(int a, int b);
int Maximum(int a, int b);
double MinimumReal(double a, double b);
double MaximumReal(double a, double b);
int Zufall(int a, int b);

// Rounding to the nearest integer, halves to the even neighbour.
int Runden(double x);
// Truncation toward zero.
int Abschneiden(double x);

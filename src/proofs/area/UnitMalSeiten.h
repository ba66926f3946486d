// Multiplying the triangle: the sides of the right triangle are multiplied by a, by b and by c.
// The three enlarged copies are similar to it; the largest is reflected at a perpendicular to
// its hypotenuse, and the two smaller ones are laid against its legs. Together they form a
// rectangle whose upper side consists of a² and b² and whose lower side is c². A remark says
// how to read the products as lengths.
#pragma once

#include "player/Beweisfenster.h"
#include "player/DreieckMasse.h"
#include "player/Rechts.h"
#include "player/TextBlock.h"
#include "player/TextTafel.h"
#include "player/Winkel.h"

class TFormMalSeiten final : public TBeweisFenster, public TDreieckMasse<3, 4, 5> {
    Q_OBJECT
public:
    TFormMalSeiten();

    // Figure (pixels), besides the triangle's lengths: the enlargement factors of copies 1..3,
    // the bases' heights y0..y3, the radius of the angle marks.
    double FaktorA = 1, FaktorB = 1, FaktorC = 1;
    int Y[4] = {0, 0, 0, 0};
    int Radius = 24;
    // Copy k: the left base corner T, the right base corner U, the right angle V. The steps
    // move them; PunkteFestlegen puts them back.
    QPoint T[4], U[4], V[4];
    // Whether copy 3 has been reflected (its T is then the right end of its base).
    bool Gespiegelt = false;

    TTextTafel *PanelBemerkung;
    TRichEdit *RichEdit1;

    // The scale for a drawing surface of w x h pixels (at least 1).
    static int EinheitFuer(int w, int h);
    double Faktor(int k) const { return k == 1 ? FaktorA : k == 2 ? FaktorB : FaktorC; }
    // Sub-step counts at a tempo: an enlargement, the reflection, the turns of steps 5 and 6.
    int SchritteVergroessern(int tempo) const;
    int SchritteSpiegeln(int tempo) const;
    int SchritteAnlegen(int kopie, int tempo) const;
    // The top of the first line of the first instruction: low enough to stand on the surface.
    int ErsteZeileOben();

    // The instructions of steps 1, 4 (before and after the reflection) and 5 in the language of
    // the moment, where the copies are now.
    TTextBlock Anweisung1();
    TTextBlock Anweisung4(bool gespiegelt);
    TTextBlock Anweisung5();

    // The label style: SchriftNormal bold, 2 pixels from the side.
    static TSeitenStil Beschriftung();

protected:
    void FormCreate() override;
    void PunkteFestlegen() override;
    void SchrittZeichnen(int n, bool animiert) override;
    QString Titel() const override;
    void TexteSchreiben() override;

private:
    TWinkelStil BogenStil;
    void SchreibeBemerkung();
    void Schreiben(QPoint P, QPoint Q, const QString &text, bool sichtbar, bool rechts = true);
    void ZeichneDreieck(QPoint P1, QPoint P2, QPoint P3, bool zeichnen, bool rechts, const QString &t12,
                        const QString &t23, const QString &t31);
    void Marken(int k, bool sichtbar);
    void Kopie(int k);
    void MitText(int k, bool sichtbar);
    void Vergroessern(int k, QPoint zentrum, bool animiert);
    void Spiegeln(bool animiert);
    void Anlegen(int k, bool umU, double theta, QPoint ziel, const QString &ta, const QString &tb, bool animiert);
    void Masslinie(QPoint P, QPoint Q, const QString &text, bool oben);
};

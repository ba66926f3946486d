// Ravoze ibn Rurev's dissection: a vertical cut from A and a horizontal one through C divide the
// square on b into four pieces; four cuts in the square on c give four places congruent to them
// and a tilted square congruent to the square on a. Each piece and its place are shown congruent
// by two light-red copies that meet halfway. A reduced figure with a short biography closes it.
#pragma once

#include "player/Beweisfenster.h"
#include "player/DreieckMasse.h"
#include "player/Flaechen.h"
#include "player/Geschichte.h"

#include <array>

class TFormRavoze1 final : public TBeweisFenster, public TDreieckMasse<5, 12, 13> {
    Q_OBJECT
public:
    TFormRavoze1();

    // Figure (pixels), besides the triangle's lengths
    int X0 = 0, Y0 = 0;
    int SatzLinks = 0; // the formula panel's left edge, left of the full figure
    // The point Z of the dissection is PunktZ: Z is the window's drawer.
    QPoint A, B, C, D, E, F, G, H, K, L, N, J, R, S, T, U, V, PunktZ;
    // Pair k (0..3): the place in the square on c and the piece of the square on b, first
    // corners corresponding; a triangle repeats a corner.
    std::array<std::vector<QPoint>, 4> Platz, Stueck;
    std::vector<QPoint> QuadratPlatz, QuadratA; // the tilted square in the square on c, the square on a
    TSchnitte Schnitte;

    TGeschichtsPanel *PanelRavoze;

    // The scale and the figure: the full figure, or the reduced one of the last step.
    void Anfangszustand(bool verkleinert);

protected:
    void FormCreate() override;
    bool HatAnfangszustand() const override { return true; }
    void Anfangszustand() override { Anfangszustand(false); }
    void PunkteFestlegen() override;
    void SchrittZeichnen(int n, bool animiert) override;
    QString Titel() const override;
    void TexteSchreiben() override;

private:
    void Bei(QPoint P, QPoint Q, const QString &text, TLage lage, bool loeschen = false);
    void Viereck(const std::vector<QPoint> &P, const TFarbe &fuell, const QString &text = {});
    TZerlegungsbild Zerlegungsbild() const;
    void ZeichneSchlussbild();
    void PaarZeigen(const std::vector<QPoint> &platz, const std::vector<QPoint> &stueck, std::function<void()> szene,
                    bool loeschen, bool geglaettet, bool animiert);
    void PanelSatzSetzen();
};

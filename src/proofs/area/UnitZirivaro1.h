// Zirivaro's rearrangement (1): the square on c with its triangle splits into two copies.
// Four triangles laid into the light-blue copy leave a small square of side b - a; two of
// them slide over by c, and the new outline is the square on b together with the square on
// a, which finally move onto the legs of the red copy's triangle.
#pragma once

#include "player/Beweisfenster.h"
#include "player/DreieckMasse.h"
#include "player/Geschichte.h"

class TFormZirivaro1 final : public TBeweisFenster, public TDreieckMasse<5, 12, 13> {
    Q_OBJECT
public:
    TFormZirivaro1();

    // Figure (pixels), besides the triangle's lengths
    int VersatzX = 0, VersatzY = 0, X0 = 0, Y0 = 0;
    QPoint A, B, D, E, C, A1, B1, D1, E1, C1, A2, B2, D2, E2, KU, KR, KO, KL, GO, GR, W;
    // The apex of the red copy's triangle after the last move (the formula panel's corner).
    QPoint SpitzeBewegt;
    // The font size (points) the formula panel's search reached; the next search starts there.
    int SatzSchrift = 40;

    TGeschichtsPanel *PanelZirivaro;

    // The scale for a drawing surface of w x h pixels: 0.9 of the width and of the height.
    static int EinheitFuer(int w, int h);

protected:
    void FormCreate() override;
    void PunkteFestlegen() override;
    void SchrittZeichnen(int n, bool animiert) override;
    QString Titel() const override;
    void TexteSchreiben() override;

private:
    bool satzGezeigt = false; // step 13 showed the formula panel
    void Bei(QPoint P, QPoint Q, const QString &text, TLage lage, bool loeschen = false);
    void Viereck(const std::vector<QPoint> &P, const QString &text, TColor stift, TColor fuell, TColor textfarbe);
    void Dreieck(const std::vector<QPoint> &P, TColor fuell, TColor stift = 0);
    void Winkel(QPoint P, QPoint S, QPoint Q, bool sichtbar);
    // The red copy: square P[0..3] with "c²", its triangle P[0], P[1], P[4] and the mark at P[4].
    void RoteKopie(const std::vector<QPoint> &P, bool loeschen);
    void Teilen(bool animiert);
    void DreieckVerschieben(const std::vector<QPoint> &T, int dx, int dy, const std::function<void()> &szene,
                            bool animiert);
    void QuadratBEinfaerben(bool animiert);
    void Zusammensetzen(bool animiert);
};

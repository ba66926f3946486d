// Rotating triangles (1): a light-blue copy of the square on c slides to the left. The triangle
// standing on its lower side is turned by three quarters of a turn about the lower right corner,
// a congruent triangle standing on its left side by three quarters of a turn the other way about
// the upper left corner. The new figure has the area c²; the line through the first cut divides
// it into the square on b and the square on a, which then slide onto the legs of the triangle.
#pragma once

#include "player/Beweisfenster.h"
#include "player/DreieckMasse.h"

#include <functional>
#include <vector>

class TFormDrehen final : public TBeweisFenster, public TDreieckMasse<8, 15, 17> {
    Q_OBJECT
public:
    TFormDrehen();

    // Figure (pixels), besides the triangle's lengths
    int VersatzX = 0, VersatzY = 0, X0 = 0, Y0 = 0;
    QPoint A, B, C, D, E, A2, B2, A2O, B2O, C2, GL, GR, GO, T, W;

    // The scale for a control column at spalteLinks and a drawing surface hoehe pixels high.
    static int EinheitFuer(int spalteLinks, int hoehe);

protected:
    void FormCreate() override;
    void PunkteFestlegen() override;
    void SchrittZeichnen(int n, bool animiert) override;
    QString Titel() const override;

private:
    void Bei(QPoint P, QPoint Q, const QString &text, TLage lage, TColor farbe);
    void Viereck(const std::vector<QPoint> &P, TColor fuell, const QString &text = {});
    void Dreieck(bool beschriftet);
    void Winkel();
    void Umfaerben(const std::vector<QPoint> &P, const TFarbe &basis, const TFarbe &ziel, bool animiert);
    // Turns the triangle (S; P1, P2) about S by alpha; in each sub-step the erased triangle is
    // followed by what it passed (fest), and the turned one by the cut edges of the square (the
    // polyline).
    void Drehung(QPoint S, QPoint P1, QPoint P2, double alpha, const std::vector<QPoint> &linie,
                 const std::function<void()> &fest, bool animiert);
    void KopieVerschieben(bool animiert);
    void Zusammensetzen(bool animiert);
};

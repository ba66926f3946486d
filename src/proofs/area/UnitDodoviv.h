// Dodoviv's proof by shearing: the square on b is sheared along AC into a parallelogram on AC,
// then vertically into the rectangle q by c, which slides down into the square on c; the same
// with the square on a gives the rectangle p by c. The altitude with the segments p and q points
// at the leg theorem, and the square on c grows over both rectangles.
#pragma once

#include "player/Beweisfenster.h"
#include "player/DreieckMasse.h"
#include "player/TextTafel.h"

#include <vector>

class TRichEdit;
class TFormDodoviv final : public TBeweisFenster, public TDreieckMasse<8, 15, 17> {
    Q_OBJECT
public:
    TFormDodoviv();

    // Figure (pixels), besides the triangle's lengths
    int X0 = 0, Y0 = 0;
    QPoint A, B, C, L, F, G, H, K, D, E, AO, BO, LO, CO, LU;

    TTextTafel *PanelDodoviv;
    TRichEdit *RichEditDodoviv;

    // The scale for a column at spalteLinks and a drawing surface h pixels high (at least 1).
    static int EinheitFuer(int spalteLinks, int h);

protected:
    void FormCreate() override;
    void PunkteFestlegen() override;
    void SchrittZeichnen(int n, bool animiert) override;
    QString Titel() const override;
    void TexteSchreiben() override;

private:
    void Dreieck(bool beschriftet);
    void Viereck(const std::vector<QPoint> &P, TColor fuell, const QString &text, bool loeschen = false);
    void FestesQuadrat(bool aufB);
    void ZeichneHoehe(bool sichtbar);
    // The quadrilateral with its corners 3 and 4 moved by (dx, dy); the square of the same leg
    // stays beneath it. The sheared figure is erased at the end.
    void Scherung(const std::vector<QPoint> &P, int dx, int dy, TColor fuell, const QString &text, bool aufB,
                  bool animiert);
    // The rectangle between the corners R1 and R2 slides down by c.
    void Verschiebung(QPoint R1, QPoint R2, TColor fuell, const QString &text, bool aufB, bool animiert);
};

/*
 * Places and writes a short label beside a segment. SeitenLage works out the label's corner from
 * the segment and the label's size, and SchreibeSeitlich measures the text, places it and draws or
 * erases it on the canvas.
 */
#include "player/Rechts.h"

#include "platform/Canvas.h"


QPoint SeitenLage(QPoint P, QPoint Q, QSize s, const TSeitenLuecken &g, bool rechts)
{
    const int seite = rechts ? 1 : -1;
    const int hw = s.width() / 2, hh = s.height() / 2;
    const QPoint M((P.x() + Q.x()) / 2, (P.y() + Q.y()) / 2);
    // With P = (0,0), Q = (10,0), a 6x4 label, LueckenEng and the right side: M = (5,0), x = 5 - 3
    // = 2 and y = 0 - 2 + (2 + 2) = 2, so the label sits 2 pixels below a segment running right.
    return QPoint(M.x() - hw - g.G0 + seite * Vorzeichen(P.y() - Q.y()) * (hw + g.Gx),
                  M.y() - hh + seite * Vorzeichen(Q.x() - P.x()) * (hh + g.Gy));
}

QRect SchreibeSeitlich(TCanvas &c, QPoint P, QPoint Q, QString text, bool sichtbar, const TSeitenStil &stil,
                       bool rechts)
{
    if (stil.MaxLaenge > 0)
        text = text.left(stil.MaxLaenge);
    const TColor hintergrund = FarbeAus(FarbeHintergrund);
    c.Font.Name = QStringLiteral("Comic Sans MS");
    c.Font.Groesse = stil.Groesse > 0 ? stil.Groesse : SchriftNormal;
    c.Font.Fett = stil.Fett;
    const QSize s = c.TextExtent(text);
    const QPoint o = SeitenLage(P, Q, s, stil.Luecken, rechts);
    if (sichtbar) {
        c.Brush.Stil = TPinselStil::Leer;
        c.Font.Farbe = stil.Farbe >= 0 ? stil.Farbe : FarbeBeschriftung;
    } else {
        c.Brush.Stil = TPinselStil::Solid;
        c.Brush.Farbe = hintergrund;
        c.Font.Farbe = hintergrund;
    }
    c.TextOut(o.x(), o.y(), text);
    c.Brush.Stil = TPinselStil::Solid;
    return QRect(o, s);
}

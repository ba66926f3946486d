/*
 * Finds the centre of a rotation from two point pairs by intersecting perpendicular bisectors,
 * turns points about a centre with quarter turns taken exactly, and feeds per-fraction placement
 * callbacks to TAnimator::Bewegen. DrehenAufZiel and DrehenUm capture the pieces' starting points
 * before Bewegen changes them. Each sub-step is then computed from that start and not from the
 * previous sub-step's rounded points, so rounding never accumulates over a turn.
 */
#include "player/Drehzentrum.h"

#include <cmath>

std::optional<QPointF> DrehZentrumGenau(QPoint P, QPoint P2, QPoint Q, QPoint Q2)
{
    // The bisector of P-P2 is the set of X with (X - M1) . (P2 - P) = 0; likewise for Q.
    const QPoint M1((P.x() + P2.x()) / 2, (P.y() + P2.y()) / 2);
    const QPoint M2((Q.x() + Q2.x()) / 2, (Q.y() + Q2.y()) / 2);
    const double ax = P2.x() - P.x(), ay = P2.y() - P.y();
    const double bx = Q2.x() - Q.x(), by = Q2.y() - Q.y();
    // det is the cross product of the two displacements; it is zero when they are parallel or when
    // one pair does not move, and then the two-by-two system has no single solution.
    const double det = ax * by - ay * bx;
    if (det == 0.0)
        return std::nullopt;
    // r1 and r2 are the right-hand sides of ax·x + ay·y = r1 and bx·x + by·y = r2, solved below by
    // Cramer's rule. Example: P (0,0) to P2 (4,0) and Q (0,0) to Q2 (0,6) give r1 8, r2 18, det 24
    // and the centre (2, 3), √13 from all four points.
    const double r1 = ax * M1.x() + ay * M1.y();
    const double r2 = bx * M2.x() + by * M2.y();
    return QPointF((r1 * by - ay * r2) / det, (ax * r2 - r1 * bx) / det);
}

std::optional<QPoint> DrehZentrum(QPoint P, QPoint P2, QPoint Q, QPoint Q2)
{
    const std::optional<QPointF> z = DrehZentrumGenau(P, P2, Q, Q2);
    if (!z)
        return std::nullopt;
    return QPoint(Runden(z->x()), Runden(z->y()));
}

void DrehenAufZiel(TAnimator &anim, std::vector<TStueck> &stuecke, QPoint Z, double alpha,
                   const std::vector<std::vector<QPoint>> &ziel, int n, bool animiert, const TBewegungsOptionen &o,
                   TWarteFormel warten)
{
    // The polar form is taken from the starting points, so every sub-step turns the original
    // shape.
    std::vector<TPolarPunkte> polar;
    for (const TStueck &s : stuecke)
        polar.emplace_back(Z, s.P);
    // qMax gives a non-positive n one sub-step, so the pieces still reach their end.
    anim.Bewegen(stuecke, qMax(1, n), animiert, o, warten, [&](std::vector<TStueck> &st, double anteil) {
        for (size_t j = 0; j < st.size(); ++j) {
            // At the full fraction, a piece whose target list has as many points as the piece is
            // set exactly on ziel. Extra pieces, or a size mismatch, keep the turned position
            // instead.
            if (anteil >= 1.0 && j < ziel.size() && ziel[j].size() == st[j].P.size())
                st[j].P = ziel[j];
            else
                st[j].P = polar[j].Punkte(alpha * qMin(1.0, anteil));
        }
    });
}

namespace {

// cos and sin of phi, exact for multiples of a quarter turn.
void kosinusSinus(double phi, double &c, double &s)
{
    // viertel counts quarter turns; within 1e-12 of a whole number the exact table is used. The
    // double fmod maps negatives into 0..3: k = -1 gives fmod -1, plus 4 is 3, so q = 3, cos 0 and
    // sin -1.
    const double viertel = phi / (M_PI / 2);
    const double k = std::nearbyint(viertel);
    if (std::abs(viertel - k) < 1e-12) {
        const int q = int(std::fmod(std::fmod(k, 4.0) + 4.0, 4.0));
        static constexpr double cq[4] = {1, 0, -1, 0}, sq[4] = {0, 1, 0, -1};
        c = cq[q];
        s = sq[q];
        return;
    }
    c = std::cos(phi);
    s = std::sin(phi);
}

} // namespace

QPointF PunktGedrehtGenau(QPoint P, QPointF Z, double phi)
{
    double c, s;
    kosinusSinus(phi, c, s);
    const double dx = P.x() - Z.x(), dy = P.y() - Z.y();
    // Screen y grows downward, so a counter-clockwise turn subtracts dx·s from y. Turning Z + (1,
    // 0) a quarter turn (c 0, s 1) gives Z + (0, -1), one pixel up.
    return QPointF(Z.x() + dx * c + dy * s, Z.y() - dx * s + dy * c);
}

QPoint PunktGedreht(QPoint P, QPointF Z, double phi)
{
    const QPointF q = PunktGedrehtGenau(P, Z, phi);
    return QPoint(Runden(q.x()), Runden(q.y()));
}

std::vector<QPoint> PunkteGedreht(const std::vector<QPoint> &P, QPointF Z, double phi)
{
    std::vector<QPoint> q;
    q.reserve(P.size());
    for (const QPoint &p : P)
        q.push_back(PunktGedreht(p, Z, phi));
    return q;
}

void DrehenUm(TAnimator &anim, std::vector<TStueck> &stuecke, QPointF Z, double alpha, int n, bool animiert,
              const TBewegungsOptionen &o, TWarteFormel warten, QPoint weg)
{
    // Snapshot of every piece's points; each sub-step rebuilds the points from here.
    std::vector<std::vector<QPoint>> start;
    for (const TStueck &s : stuecke)
        start.push_back(s.P);
    anim.Bewegen(stuecke, qMax(1, n), animiert, o, warten, [&](std::vector<TStueck> &st, double anteil) {
        // The angle and the shift come from the same fraction, so the turn and the move stay in
        // step.
        const double beta = WinkelBegrenzt(anteil, alpha);
        const QPoint v = VersatzBegrenzt(anteil, weg);
        for (size_t j = 0; j < st.size(); ++j)
            for (size_t k = 0; k < st[j].P.size(); ++k)
                st[j].P[k] = PunktGedreht(start[j][k], Z, beta) + v;
    });
}

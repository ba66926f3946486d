// pythagoras-bilder: draws every picture of the Pythagoras teaching program.
//
// The pictures are the portraits (Pythagoras himself and the people from the
// history of the theorem), the blackboard scene of the proof menu, the stone
// sculpture from the cathedral portal, the two language flags with greyed-out
// variants, the 32 x 32 button glyphs and the program's icon (PNG at the icon
// theme sizes and SVG, under icons/).
//
// Nothing is loaded from disk: everything is painted here with QPainter in one
// flat, softly shaded style.  Random details (curls, chalk, stone grain) come
// from fixed seeds, so running the program again gives identical files.
//
// To redraw all pictures, run from the repository root after building:
//     pythagoras-bilder resources/
// resources/bilder.qrc lists the files under the prefix /bilder.

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPainterPathStroker>
#include <QRadialGradient>
#include <QRandomGenerator>
#include <QTransform>
#include <QtMath>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

// Portraits are drawn in a 536 x 652 design space and scaled to the output.
constexpr double kW = 536.0;
constexpr double kH = 652.0;
// The vertical centre line of the design space, x = 268. Every mirrored part is reflected about
// it, so a point at kCx + 72 on the right has its twin at kCx - 72 on the left.
constexpr double kCx = kW / 2;

// ---------------------------------------------------------------- helpers

QColor mix(const QColor &a, const QColor &b, double t)
{
    // Interpolates each channel, alpha included, in floating point. t = 0 gives a, t = 1 gives b,
    // and t = 0.25 moves a quarter of the way, e.g. red 200 towards 100 gives 175. Callers here
    // pass t between 0 and 1.
    const auto lerp = [t](float x, float y) { return x + (y - x) * float(t); };
    return QColor::fromRgbF(lerp(a.redF(), b.redF()), lerp(a.greenF(), b.greenF()),
                            lerp(a.blueF(), b.blueF()), lerp(a.alphaF(), b.alphaF()));
}

// Takes the colour by value, so the caller's colour is untouched. Alpha is on the 0..255 scale,
// e.g. 120 is a little under half opaque.
QColor withAlpha(QColor c, int alpha)
{
    c.setAlpha(alpha);
    return c;
}

// The outline of a filled shape is its own fill colour with the brightness divided by 1.6, so
// outlines keep the hue of the shape they surround.
QColor outlineOf(const QColor &fill) { return fill.darker(160); }

QPen roundPen(const QColor &c, double width)
{
    // Round caps and joins soften the ends and corners of every stroke drawn through stroke() and
    // of the outlines of filled shapes.
    return QPen(c, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

void stroke(QPainter &p, const QPainterPath &path, const QColor &c, double width)
{
    // Draws only the outline of the path with a round pen; the inside of the path is not filled.
    p.strokePath(path, roundPen(c, width));
}

// bounded(range) yields a value in [0, range), so the result lies in [lo, hi). For example,
// uniform(rng, -3, 3) is -3 plus a value below 6. Each call advances the generator, so adding,
// removing or reordering calls changes every later value for that seed.
double uniform(QRandomGenerator &rng, double lo, double hi) { return lo + rng.bounded(hi - lo); }

QPointF onQuad(QPointF a, QPointF ctrl, QPointF b, double t)
{
    // Point on the quadratic Bézier curve a–ctrl–b at parameter t. For t = 0.5 it is a/4 + ctrl/2
    // + b/4, so for a = (0,0), ctrl = (0,100), b = (100,0) it yields (25, 50).
    const double u = 1 - t;
    return u * u * a + 2 * u * t * ctrl + t * t * b;
}

// Soft shading with the light coming from the upper left.
QBrush softFill(const QRectF &r, const QColor &base, int contrast = 116)
{
    // The highlight sits 35 % across and 30 % down the box, with a radius of 0.9 of the longer
    // side. For a 100 x 200 box the centre is 35 right of and 60 below the top left corner with
    // radius 180, so the far lower right reaches the darkened end colour.
    QRadialGradient g(r.left() + r.width() * 0.35, r.top() + r.height() * 0.3,
                      std::max(r.width(), r.height()) * 0.9);
    // contrast is a QColor lighter/darker factor in percent. 116 multiplies the brightness of the
    // lit side by 1.16 and divides that of the shaded side by 1.16; base itself sits at 55 % of
    // the radius.
    g.setColorAt(0.0, base.lighter(contrast));
    g.setColorAt(0.55, base);
    g.setColorAt(1.0, base.darker(contrast));
    return g;
}

void fillShape(QPainter &p, const QPainterPath &path, const QColor &base, double outline,
               int contrast = 116)
{
    // An outline width of zero or less means no outline at all. Otherwise the outline colour
    // follows the fill through outlineOf.
    p.setPen(outline > 0 ? roundPen(outlineOf(base), outline) : QPen(Qt::NoPen));
    // The gradient is fitted to this path's own bounding box, so a small button and a whole coat
    // both get the same light from the upper left.
    p.setBrush(softFill(path.boundingRect(), base, contrast));
    p.drawPath(path);
}

// Mirror image across the vertical middle of the design space.
QTransform mirrorX() { return QTransform(-1, 0, 0, 1, 2 * kCx, 0); }

// One cubic Bézier segment of an outline. Its start is the end of the previous segment, or the
// outline's start point; c1 and c2 are its control points and `to` its end.
struct Seg {
    QPointF c1, c2, to;
};

// Closed outline, symmetric about the middle: runs from `start` down the
// right-hand side along `segs` and back up the mirrored left-hand side.
QPainterPath symmetric(QPointF start, const std::vector<Seg> &segs)
{
    // Precondition: segs is not empty, since the last segment's end is read below. start and the
    // final end point are expected on the centre line x = kCx, so that the two halves meet without
    // a seam.
    const QTransform m = mirrorX();
    QPainterPath path(start);
    for (const Seg &s : segs)
        path.cubicTo(s.c1, s.c2, s.to);
    // Crosses from the right half to the left at the bottom. When the last end point lies on the
    // centre line, its mirror is the same point and this step adds no length.
    path.lineTo(m.map(segs.back().to));
    // Walks the segments backwards so the left half is traced upwards. A reversed cubic swaps its
    // control points, hence c2 before c1, and each mirrored segment ends at the mirror of where
    // the original began.
    for (auto i = segs.size(); i-- > 0;) {
        // Example with two segments: mirroring segs[1] ends at mirror(segs[0].to); mirroring
        // segs[0] then ends at mirror(start), which equals start when start is on the centre line.
        const QPointF from = i > 0 ? segs[i - 1].to : start;
        path.cubicTo(m.map(segs[i].c2), m.map(segs[i].c1), m.map(from));
    }
    // Closes back to start. If start is off the centre line, the remaining gap becomes a straight
    // edge here.
    path.closeSubpath();
    return path;
}

QPainterPath rectPath(const QRectF &r)
{
    QPainterPath path;
    path.addRect(r);
    return path;
}

QPainterPath ellipsePath(QPointF c, double rx, double ry)
{
    QPainterPath path;
    path.addEllipse(c, rx, ry);
    return path;
}

QPainterPath polygonPath(std::initializer_list<QPointF> points)
{
    QPainterPath path;
    // Each corner is listed once; closeSubpath adds the edge from the last corner back to the
    // first.
    path.addPolygon(QPolygonF(QList<QPointF>(points)));
    path.closeSubpath();
    return path;
}

// Replaces every pixel of an image by f(pixel).
void mapPixels(QImage &img, const std::function<QRgb(QRgb)> &f)
{
    // Each scanline is read as an array of QRgb, so the image must be in a 32-bit format; every
    // caller here converts to RGB32 or ARGB32 first. f is applied row by row, left to right, which
    // fixes the order in which a random-number-drawing f is called.
    for (int y = 0; y < img.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(img.scanLine(y));
        for (int x = 0; x < img.width(); ++x)
            line[x] = f(line[x]);
    }
}

// A thick band along a centre line, as a fillable outline.
QPainterPath band(const QPainterPath &centre, double width, Qt::PenCapStyle cap = Qt::RoundCap)
{
    // width is the full width of the band, half of it on each side of the centre line.
    QPainterPathStroker stroker;
    stroker.setWidth(width);
    stroker.setCapStyle(cap);
    stroker.setJoinStyle(Qt::RoundJoin);
    // simplified() merges the self-overlapping pieces a curved stroke produces into one outline.
    // Filling it with an outline pen then shows no inner seams, and the result can be united with
    // or intersected by other paths.
    return stroker.createStroke(centre).simplified();
}

// A fold in cloth: a soft shadow line with a highlight next to it.
void fold(QPainter &p, const QPainterPath &line, const QColor &cloth, double width = 3.5)
{
    // The shadow is the cloth colour darkened by a factor of 1.5 at alpha 120, laid along the fold
    // line itself.
    stroke(p, line, withAlpha(cloth.darker(150), 120), width);
    // The highlight is shifted right and up and made thinner: width 3.5 moves it by (3.15, -1.4)
    // and makes it 2.1 wide, so it sits on the lit side of the shadow.
    stroke(p, line.translated(width * 0.9, -width * 0.4), withAlpha(cloth.lighter(125), 110),
           width * 0.6);
}

// One lock of curly hair.
struct Curl {
    // Centre of the curl. r is its horizontal radius and r * stretch its vertical one.
    QPointF at;
    double r;
    double stretch; // height / width
    double turn; // where the curl's sweep starts, in degrees
};

// Curly hair as one soft mass: a bumpy outline round the curls (and an
// optional core shape), one continuous fill, and the curls' sweeps on top.
void drawCurlyMass(QPainter &p, const QPainterPath &core, const std::vector<Curl> &curls, const QColor &colour,
                   double edge)
{
    // core may be an empty path; the mass is then just the union of the curl ellipses.
    QPainterPath mass = core;
    for (const Curl &c : curls)
        mass.addEllipse(c.at, c.r, c.r * c.stretch);
    // With the winding rule the overlapping ellipses add up instead of cancelling each other out.
    // simplified() then turns them into one bumpy outline for a single fill and outline.
    mass.setFillRule(Qt::WindingFill);
    mass = mass.simplified();
    const QRectF box = mass.boundingRect();
    // The gradient runs diagonally across the whole mass: a quarter of the way towards warm white
    // at the top left, the hair colour in the middle, and darkened by 1.25 at the bottom right.
    QLinearGradient g(box.topLeft(), box.bottomRight());
    g.setColorAt(0, mix(colour, QColor(255, 252, 244), 0.25));
    g.setColorAt(0.5, colour);
    g.setColorAt(1, colour.darker(125));
    p.setPen(roundPen(outlineOf(colour), edge));
    p.setBrush(g);
    p.drawPath(mass);

    p.save();
    // Clipping to the mass keeps each curl's shading from spilling past the outer bumpy edge.
    p.setClipPath(mass);
    const QColor shade = withAlpha(colour.darker(150), 130), light = withAlpha(mix(colour, Qt::white, 0.6), 150);
    for (const Curl &c : curls) {
        const double rx = c.r, ry = c.r * c.stretch;
        const QRectF rim(c.at.x() - rx, c.at.y() - ry, 2 * rx, 2 * ry);
        QPainterPath under, over, sweep;
        // Qt arc angles start at three o'clock and run counter-clockwise. So 250 to 390 degrees
        // runs from just left of the bottom round the right side, putting the shadow on the side
        // away from the upper-left light.
        under.arcMoveTo(rim, 250);
        under.arcTo(rim, 250, 140);
        // The highlight arc lies on a rim inset by 20 % and runs from 100 to 170 degrees, the
        // upper left, facing the light.
        over.arcMoveTo(rim.adjusted(0.2 * rx, 0.2 * ry, -0.2 * rx, -0.2 * ry), 100);
        over.arcTo(rim.adjusted(0.2 * rx, 0.2 * ry, -0.2 * rx, -0.2 * ry), 100, 70);
        const QRectF outer(c.at.x() - 0.6 * rx, c.at.y() - 0.55 * ry, 1.2 * rx, 1.1 * ry);
        const QRectF inner(c.at.x() - 0.28 * rx, c.at.y() - 0.25 * ry, 0.56 * rx, 0.5 * ry);
        // The sweep goes 220 degrees round the outer ellipse, then 150 more round a smaller inner
        // one, which draws an inward spiral. arcTo joins the two with a short straight piece where
        // they do not meet. turn rotates the spiral so neighbouring curls differ.
        sweep.arcMoveTo(outer, c.turn);
        sweep.arcTo(outer, c.turn, 220);
        sweep.arcTo(inner, c.turn + 220, 150);
        // All three line widths scale with the curl: for r = 19 the shadow is 4.18 wide and the
        // sweep and highlight 1.9.
        stroke(p, under, shade, 0.22 * rx);
        stroke(p, sweep, withAlpha(colour.darker(150), 110), 0.1 * rx);
        stroke(p, over, light, 0.1 * rx);
    }
    p.restore();
}

// Curls on a jittered grid filling a region, from the top down.
std::vector<Curl> curlsIn(const QPainterPath &region, double spacing, double radius, double stretch, quint32 seed)
{
    // The same seed yields the same curls. Random numbers are drawn for every grid point, whether
    // it is kept or not, so changing the region also changes the jitter of later curls.
    QRandomGenerator rng(seed);
    std::vector<Curl> curls;
    const QRectF box = region.boundingRect();
    int row = 0;
    // Rows are 0.8 * spacing * stretch apart, so curls overlap vertically; spacing 26 and stretch
    // 0.9 give 18.72. The row counter advances together with y.
    for (double y = box.top(); y <= box.bottom(); y += spacing * 0.8 * stretch, ++row) {
        // Odd rows start half a spacing to the right, staggering the curls like bricks.
        for (double x = box.left() + (row % 2) * spacing / 2; x <= box.right(); x += spacing) {
            // Each centre is jittered by up to a quarter of the spacing in both directions, and
            // each radius lies between 0.85 and 1.1 times radius.
            Curl c{QPointF(x + uniform(rng, -0.25, 0.25) * spacing, y + uniform(rng, -0.25, 0.25) * spacing),
                   radius * uniform(rng, 0.85, 1.1), stretch, rng.bounded(360.0)};
            // Only the centre is tested, so curls at the edge bulge past the region and give the
            // mass its bumpy outline. A region too small to hold any grid point gives an empty
            // list.
            if (region.contains(c.at))
                curls.push_back(c);
        }
    }
    return curls;
}

// A mass of hair with strands combed out from `origin`.
void drawHairMass(QPainter &p, const QPainterPath &mass, const QColor &colour, QPointF origin,
                  quint32 seed, double outline = 3, int strands = 36, double wave = 0.12)
{
    const QRectF box = mass.boundingRect();
    // The top is slightly lighter and the bottom slightly darker, both by a factor of 1.12.
    QLinearGradient g(0, box.top(), 0, box.bottom());
    g.setColorAt(0, colour.lighter(112));
    g.setColorAt(1, colour.darker(112));
    p.setPen(outline > 0 ? roundPen(outlineOf(colour), outline) : QPen(Qt::NoPen));
    p.setBrush(g);
    p.drawPath(mass);

    p.save();
    // IntersectClip keeps any clip the caller has already set, so strands stay inside both.
    p.setClipPath(mass, Qt::IntersectClip);
    QRandomGenerator rng(seed);
    // Strand width follows the mass size: the smaller box side over 40, kept between 1 and 2.2. A
    // 60-wide moustache half gives 1.5; large masses get 2.2.
    const double width = std::clamp(std::min(box.width(), box.height()) / 40, 1.0, 2.2);
    for (int i = 0; i < strands; ++i) {
        // Each strand heads from origin towards a random point inside the box. Starting at 15 % of
        // the way and ending at 140 % makes strands run out of the mass, where the clip cuts them,
        // so no strand end shows inside.
        const QPointF target(uniform(rng, box.left(), box.right()),
                             uniform(rng, box.top(), box.bottom()));
        const QPointF dir = target - origin;
        const double k = uniform(rng, -wave, wave);
        // bend is perpendicular to the strand's direction and scaled by a random k within ±wave.
        // It is added at one control point and subtracted at the other, giving a gentle S.
        const QPointF bend(-dir.y() * k, dir.x() * k);
        QPainterPath s(origin + dir * 0.15);
        s.cubicTo(origin + dir * 0.55 + bend, origin + dir * 0.95 - bend, origin + dir * 1.4);
        // Every third strand, starting with the first, is light; the other two are dark. All are
        // drawn at alpha 110.
        const QColor c = i % 3 ? colour.darker(135) : colour.lighter(135);
        stroke(p, s, withAlpha(c, 110), width);
    }
    p.restore();
}

// ------------------------------------------------------------ the portrait

enum class Hair { None, Curly, Wig, Short, Fringe, Receding, Long, Bob, Bun };
enum class Beard { None, Curly, Full, Goatee, Chinese, MuttonChops, Sideburns };
enum class Hat { None, Laurel, Turban, ScholarCap, Beret };
enum class Neckline { Round, V, Closed };
enum class Collar { None, Shirt, FallingBand, Jabot, Fur, Crossed, Rounded, Hood };
enum class Neckwear { None, Tie, BowTie, Cravat, Pearls };
enum class Glasses { None, Round, Horn };
enum class Prop { None, Scroll };

// Everything that tells one portrait from another.
struct Person {
    // Colours left default-constructed are invalid. inner, drape and lips test isValid() to mean
    // none, and collarColour falls back to inner; the remaining colours are used as they are.
    QColor skin{};
    QColor eyes{};
    QColor hairColour{};
    Hair hair = Hair::Short;
    double volume = 1.0; // size of curly hair
    // The beard setting also decides the mouth and moustache, both of which drawBeard draws. The
    // curly beard's length below the chin is 110 * volume.
    Beard beard = Beard::None;
    Hat hat = Hat::None;
    QColor hatColour{};
    QColor coat{};
    QColor inner{}; // shirt or waistcoat seen in the neckline; invalid = none
    Neckline neckline = Neckline::V;
    bool lapels = false;
    QColor drape{}; // cloth over one shoulder (himation); invalid = none
    Collar collar = Collar::None;
    QColor collarColour{};
    Neckwear neckwear = Neckwear::None;
    QColor neckwearColour{};
    Glasses glasses = Glasses::None;
    Prop prop = Prop::None;
    double age = 0.5; // 0 = child, 1 = old
    bool feminine = false;
    QColor lips{}; // lipstick; invalid = natural
    QColor backTop{};
    QColor backBottom{};
    // column adds a fluted stone column on the left of the background.
    bool column = false;
    bool stone = false; // sculpture: blank eyes, no colour in cheeks and lips
    // Base seed for this person's random details. Each part adds its own offset (1, 2, 5, 11, 20,
    // 30, 40 and others), so parts draw different random sequences.
    quint32 seed = 1;
};

// --- background

void drawColumn(QPainter &p, double x, double width, const QColor &tone)
{
    // The column is drawn at 60 % opacity. Its stone colour is the backdrop tone mixed 45 %
    // towards warm white, shaded by a horizontal gradient that is brightest left of middle.
    const QColor stone = mix(tone, QColor(255, 250, 240), 0.45);
    const QColor shade = tone.darker(112);
    p.save();
    p.setOpacity(0.6);
    QLinearGradient g(x - 24, 0, x + width + 24, 0);
    g.setColorAt(0, shade);
    g.setColorAt(0.35, stone);
    g.setColorAt(1, shade.darker(108));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawRect(QRectF(x, 100, width, kH));
    for (int i = 1; i < 6; ++i) {
        const double fx = x + width * i / 6.0;
        QPainterPath flute(QPointF(fx, 104));
        flute.lineTo(fx, kH + 10);
        stroke(p, flute, withAlpha(shade.darker(115), 110), 3);
        stroke(p, flute.translated(3, 0), withAlpha(stone.lighter(110), 120), 1.5);
    }
    // The capital is built upwards from the shaft top at y = 100: a flaring echinus 22 wider on
    // each side, a block 28 wider, and a top slab 40 wider that starts above the picture. All
    // three share the shaft's gradient brush.
    QPainterPath echinus(QPointF(x - 4, 100));
    echinus.cubicTo(x - 8, 86, x - 16, 76, x - 22, 70);
    echinus.lineTo(x + width + 22, 70);
    echinus.cubicTo(x + width + 16, 76, x + width + 8, 86, x + width + 4, 100);
    echinus.closeSubpath();
    p.drawPath(echinus);
    p.drawRect(QRectF(x - 28, 46, width + 56, 24));
    p.drawRect(QRectF(x - 40, -20, width + 80, 58));
    p.restore();
}

void drawBackground(QPainter &p, const Person &who)
{
    // The filled area is three design widths wide and 1.4 heights tall, far larger than the design
    // space, so no edge of the backdrop shows within the output.
    const QRectF area(-kW, -kH * 0.2, 3 * kW, 1.4 * kH);
    QLinearGradient g(0, 0, 0, kH);
    g.setColorAt(0, who.backTop);
    g.setColorAt(1, who.backBottom);
    p.fillRect(area, g);
    if (who.column)
        drawColumn(p, 36, 78, who.backTop);
    // A light glow behind the head, centred at y = 260 and fading to transparent at radius 340.
    QRadialGradient glow(kCx, 260, 340);
    glow.setColorAt(0, withAlpha(who.backTop.lighter(122), 190));
    glow.setColorAt(1, withAlpha(who.backTop, 0));
    p.fillRect(area, glow);
    // Warm darkening only beyond 55 % of the radius, reaching alpha 80 at the rim, so the corners
    // darken and the middle is untouched.
    QRadialGradient vignette(kCx, kH * 0.42, kH * 0.8);
    vignette.setColorAt(0.55, QColor(40, 20, 0, 0));
    vignette.setColorAt(1, QColor(40, 20, 0, 80));
    p.fillRect(area, vignette);
}

// --- hair

// Long hair hanging down both sides of the face (to `bottom`, `spread` wide).
void drawFlowingHair(QPainter &p, const Person &who, double bottom, double spread, bool front)
{
    // Called twice per person. With front false (from drawHairBack, before the head) it draws one
    // darker symmetric mass behind the head. With front true (from drawHairFront, after the face)
    // it draws the two strands over the shoulders.
    if (!front) {
        const QPainterPath back = symmetric(
            {kCx, 114}, {{{kCx + 72, 112}, {kCx + 118, 160}, {kCx + spread - 8, 260}},
                         {{kCx + spread + 6, 330}, {kCx + spread + 8, bottom - 60}, {kCx + spread, bottom}},
                         {{kCx + spread - 30, bottom + 14}, {kCx + 60, bottom + 4}, {kCx, bottom}}});
        drawHairMass(p, back, who.hairColour.darker(130), {kCx, 160}, who.seed);
        return;
    }
    QPainterPath side(QPointF(kCx - 3, 116));
    side.cubicTo(kCx - 72, 114, kCx - 120, 165, kCx - spread + 8, 255);
    // One wave per 55 design units of length, at least two: bottom 505 gives 250 / 55, truncated
    // to 4, and bottom 392 gives 2.
    const int waves = std::max(2, int((bottom - 255) / 55)); // the outer edge falls in waves
    QPointF from(kCx - spread + 8, 255);
    for (int i = 1; i <= waves; ++i) {
        const double t = double(i) / waves;
        // The edge bulges outward by up to 8 mid-length, where the sine peaks. Each quadTo's
        // control point sits 16 further out, so the edge bows out between wave ends.
        const QPointF to(kCx - spread + 2 - 8 * std::sin(t * M_PI), 255 + (bottom - 255) * t);
        side.quadTo(QPointF((from.x() + to.x()) / 2 - 16, (from.y() + to.y()) / 2), to);
        from = to;
    }
    // Two small hooks turn the hair tip inward at the bottom before the inner edge climbs back.
    side.quadTo(kCx - spread + 20, bottom + 14, kCx - spread + 40, bottom - 2);
    side.quadTo(kCx - spread + 54, bottom + 10, kCx - 80, bottom - 18);
    // The inner edge runs up at x = kCx - 88, just inside the face outline, back towards the
    // crown, so the middle of the face stays uncovered.
    side.cubicTo(kCx - 86, bottom - 90, kCx - 88, 330, kCx - 88, 290);
    side.cubicTo(kCx - 88, 228, kCx - 60, 178, kCx - 4, 164);
    side.closeSubpath();
    // The right side is the mirror outline with its own seed, so its strands are not a mirror
    // copy. These strands are more numerous and wavier (44, 0.3) than the defaults.
    drawHairMass(p, side, who.hairColour, {kCx - 2, 120}, who.seed + 1, 3, 44, 0.3);
    drawHairMass(p, mirrorX().map(side), who.hairColour, {kCx + 2, 120}, who.seed + 2, 3, 44, 0.3);
}

void drawHairBack(QPainter &p, const Person &who)
{
    const QColor c = who.hairColour;
    switch (who.hair) {
    // Only styles with hair behind or round the head have a back layer. Short, Fringe and None
    // fall to default and draw nothing here.
    case Hair::Curly: {
        // The cloud grows with volume: 0.85 gives radii 119.5 by 140 and 0.5 gives 109 by 126. It
        // is a shade darker than the front curls, so they read as being behind.
        const QPainterPath cloud = ellipsePath({kCx, 254}, 94 + 30 * who.volume, 106 + 40 * who.volume);
        drawCurlyMass(p, QPainterPath(), curlsIn(cloud, 26, 19, 0.9, who.seed), c.darker(110), 3);
        break;
    }
    case Hair::Wig:
        drawHairMass(p, ellipsePath({kCx, 252}, 120, 124), c.darker(112), {kCx, 140}, who.seed);
        break;
    case Hair::Receding:
        drawHairMass(p, ellipsePath({kCx, 254}, 104, 124), c.darker(118), {kCx, 180}, who.seed);
        break;
    case Hair::Long:
        drawFlowingHair(p, who, 505, 142, false);
        break;
    case Hair::Bob:
        drawFlowingHair(p, who, 392, 122, false);
        break;
    case Hair::Bun:
        // Bun: the hair behind the head comes first, then the knot itself on top of the crown, a
        // little right of centre, in the full hair colour.
        drawHairMass(p, ellipsePath({kCx, 246}, 108, 118), c.darker(125), {kCx, 150}, who.seed);
        drawHairMass(p, ellipsePath({kCx + 6, 118}, 50, 34), c, {kCx - 20, 110}, who.seed + 1);
        break;
    default:
        break;
    }
}

// A powdered roll of the wig above the ear, curving round the head.
void drawWigRoll(QPainter &p, QPointF c, int side, const QColor &colour)
{
    // side is -1 for a left and +1 for a right roll, and every offset is multiplied by it, so one
    // code path draws both mirror images. The roll is a 30-wide band along a short curve through
    // c, with a crease below it and one curl at its outer end.
    QPainterPath axis(c - QPointF(side * 26, 4));
    axis.quadTo(c + QPointF(side * 2, -6), c + QPointF(side * 22, 2));
    fillShape(p, band(axis, 30), colour, 2.5, 112);
    QPainterPath crease(c - QPointF(side * 24, -4));
    crease.quadTo(c + QPointF(0, 4), c + QPointF(side * 12, 8));
    stroke(p, crease, withAlpha(colour.darker(140), 150), 2);
    drawCurlyMass(p, QPainterPath(), {{c + QPointF(side * 24, 2), 16, 1.0, side > 0 ? 30.0 : 210.0}}, colour,
                  2.5);
}

void drawHairFront(QPainter &p, const Person &who)
{
    const QColor c = who.hairColour;
    switch (who.hair) {
    case Hair::Curly: {
        // Two rows of nine curls follow quadratic arches over the forehead. The upper row (row 1)
        // is built first: 34 higher and 8 wider on each side, with its apex 40 higher.
        QRandomGenerator rng(who.seed + 5);
        std::vector<Curl> curls;
        for (int row = 1; row >= 0; --row) {
            const QPointF a(kCx - 100 - row * 8, 256 - row * 34), top(kCx, 118 - row * 40),
                b(kCx + 100 + row * 8, 256 - row * 34);
            const int n = 8;
            for (int i = 0; i <= n; ++i) {
                // Curls are spaced evenly in t along the arch and jittered by up to 3 in each
                // direction.
                const QPointF at = onQuad(a, top, b, double(i) / n) + QPointF(uniform(rng, -3, 3), uniform(rng, -3, 3));
                curls.push_back({at, 17.5 * uniform(rng, 0.9, 1.1), 0.9,
                                 rng.bounded(360.0)});
            }
        }
        // All 18 curls form one mass, so the two rows merge into a single curly fringe with one
        // outline.
        drawCurlyMass(p, QPainterPath(), curls, c, 3);
        break;
    }
    case Hair::Wig: {
        // The wig's top runs from the crown down to above the ears at y = 262, then back up to a
        // hairline at y = 178, leaving the forehead free.
        const QPainterPath dome = symmetric(
            {kCx, 120}, {{{kCx + 62, 118}, {kCx + 106, 150}, {kCx + 108, 215}},
                         {{kCx + 109, 240}, {kCx + 104, 258}, {kCx + 96, 262}},
                         {{kCx + 92, 235}, {kCx + 84, 200}, {kCx + 58, 186}},
                         {{kCx + 36, 176}, {kCx + 14, 176}, {kCx, 178}}});
        drawHairMass(p, dome, c, {kCx, 178}, who.seed + 1);
        // Two rolls per side; the lower one is 36 further down and 4 further out.
        for (int side : {-1, 1})
            for (int k = 0; k < 2; ++k)
                drawWigRoll(p, {kCx + side * (100 + k * 4), 266.0 + k * 36}, side, c);
        break;
    }
    case Hair::Short:
    // Short and Fringe share the dome over the head and differ only in how the hairline returns
    // across the forehead.
    case Hair::Fringe: {
        QPainterPath h(QPointF(kCx - 97, 262));
        h.cubicTo(kCx - 106, 170, kCx - 62, 122, kCx + 6, 124);
        h.cubicTo(kCx + 72, 124, kCx + 108, 172, kCx + 97, 262);
        if (who.hair == Hair::Short) {
            // Short: a smooth hairline rising towards a side parting left of centre.
            h.cubicTo(kCx + 92, 232, kCx + 88, 204, kCx + 70, 192);
            h.cubicTo(kCx + 40, 178, kCx - 10, 170, kCx - 40, 180);
            h.cubicTo(kCx - 70, 190, kCx - 86, 215, kCx - 90, 262);
        } else {
            h.lineTo(kCx + 93, 214);
            // Fringe: eight pointed locks, each 23.25 wide, from kCx + 93 to kCx - 93. Every
            // second tip ends 6 higher.
            for (int i = 0; i < 8; ++i) {
                const double x0 = kCx + 93 - i * 23.25;
                h.quadTo(x0 - 8, 222, x0 - 11.6, 226 - (i % 2) * 6);
                h.quadTo(x0 - 16, 206, x0 - 23.25, 212);
            }
            h.lineTo(kCx - 90, 262);
        }
        h.closeSubpath();
        drawHairMass(p, h, c, {kCx - 40, 140}, who.seed + 1);
        break;
    }
    case Hair::Receding: {
        // Receding: only two patches over the ears remain at the front; the mass drawn by
        // drawHairBack shows round the back of the head.
        QPainterPath patch(QPointF(kCx - 97, 300));
        patch.cubicTo(kCx - 106, 250, kCx - 100, 196, kCx - 72, 170);
        patch.cubicTo(kCx - 80, 200, kCx - 88, 240, kCx - 88, 300);
        patch.closeSubpath();
        drawHairMass(p, patch, c, {kCx - 70, 170}, who.seed + 1, 2.5, 14);
        drawHairMass(p, mirrorX().map(patch), c, {kCx + 70, 170}, who.seed + 2, 2.5, 14);
        for (int i = 0; i < 3; ++i) { // a few combed-over strands
            QPainterPath s(QPointF(kCx - 70, 168 - i * 6));
            s.quadTo(kCx, 138 - i * 6, kCx + 66, 160 - i * 6);
            stroke(p, s, withAlpha(c, 150), 2);
        }
        // A faint white oval gives the bare forehead a shine.
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 255, 255, 60));
        p.drawEllipse(QPointF(kCx - 28, 182), 30, 12);
        break;
    }
    case Hair::Long:
        drawFlowingHair(p, who, 505, 142, true);
        break;
    case Hair::Bob:
        drawFlowingHair(p, who, 392, 122, true);
        break;
    case Hair::Bun: {
        // Bun: hair combed up from both temples. Where the two front curves meet, at kCx - 34,
        // lies a parting left of centre.
        QPainterPath h(QPointF(kCx - 100, 300));
        h.cubicTo(kCx - 112, 200, kCx - 70, 124, kCx + 2, 124);
        h.cubicTo(kCx + 74, 124, kCx + 112, 200, kCx + 100, 300);
        h.cubicTo(kCx + 94, 300, kCx + 90, 296, kCx + 88, 290);
        h.cubicTo(kCx + 86, 240, kCx + 74, 200, kCx + 40, 188);
        h.cubicTo(kCx + 10, 178, kCx - 20, 182, kCx - 34, 174);
        h.cubicTo(kCx - 60, 190, kCx - 84, 220, kCx - 88, 290);
        h.cubicTo(kCx - 90, 296, kCx - 94, 300, kCx - 100, 300);
        drawHairMass(p, h, c, {kCx - 34, 150}, who.seed + 3);
        // The parting line runs from the hairline up to the crown, in the hair colour darkened by
        // 1.6.
        QPainterPath parting(QPointF(kCx - 34, 176));
        parting.quadTo(kCx - 36, 150, kCx - 30, 126);
        stroke(p, parting, c.darker(160), 2.5);
        break;
    }
    case Hair::None:
        break;
    }
}

// --- face

QPainterPath headPath(const Person &who)
{
    // Women and children get a narrower jaw (62 instead of 72), and children also a chin 8 higher,
    // so the face is rounder. The head's widest point is 96 from the centre.
    const double jaw = who.feminine || who.age < 0.2 ? 62 : 72;
    const double chin = who.age < 0.2 ? 394 : 402;
    return symmetric({kCx, 148}, {{{kCx + 56, 148}, {kCx + 93, 178}, {kCx + 94, 225}},
                                  {{kCx + 96, 255}, {kCx + 96, 275}, {kCx + 93, 300}},
                                  {{kCx + 90, 330}, {kCx + 84, 350}, {kCx + jaw, 372}},
                                  {{kCx + jaw - 22, chin - 6}, {kCx + 28, chin}, {kCx, chin}}});
}

void drawNeck(QPainter &p, const Person &who)
{
    // A narrower neck for women. The shape widens below into shoulders down to y = 610, so skin
    // shows through any neckline cut into the clothes drawn over it.
    const double w = who.feminine ? 38 : 44;
    QPainterPath neck(QPointF(kCx - w, 320));
    neck.lineTo(kCx + w, 320);
    neck.cubicTo(kCx + w, 395, kCx + w + 8, 420, kCx + w + 40, 438);
    neck.lineTo(kCx + 110, 470);
    neck.lineTo(kCx + 110, 610);
    neck.lineTo(kCx - 110, 610);
    neck.lineTo(kCx - 110, 470);
    neck.lineTo(kCx - w - 40, 438);
    neck.cubicTo(kCx - w - 8, 420, kCx - w, 395, kCx - w, 320);
    neck.closeSubpath();
    fillShape(p, neck, who.skin.darker(104), 3);
    p.save();
    p.setClipPath(neck);
    // A radial shadow under the chin at y = 345, clipped to the neck, so the jaw seems to overhang
    // it.
    QRadialGradient shadow(kCx, 345, 95);
    shadow.setColorAt(0, withAlpha(who.skin.darker(150), 160));
    shadow.setColorAt(1, withAlpha(who.skin.darker(150), 0));
    p.fillRect(QRectF(kCx - 120, 320, 240, 130), shadow);
    if (who.neckline == Neckline::Round) { // collarbones
        for (int side : {-1, 1}) {
            QPainterPath bone(QPointF(kCx + side * 64, 448));
            bone.quadTo(kCx + side * 36, 442, kCx + side * 14, 456);
            stroke(p, bone, withAlpha(who.skin.darker(140), 110), 3);
        }
    }
    p.restore();
}

void drawEars(QPainter &p, const Person &who)
{
    for (int side : {-1, 1}) {
        // Ears sit at ±94 from the centre, between eye and nose height. They are drawn before the
        // head, so the head outline covers their inner halves.
        const QPointF c(kCx + side * 94, 288);
        fillShape(p, ellipsePath(c, 16, 31), who.skin, 3);
        QPainterPath inner(c + QPointF(side * 2, -20));
        inner.cubicTo(c + QPointF(side * 12, -14), c + QPointF(side * 10, 14), c + QPointF(side * 1, 20));
        stroke(p, inner, withAlpha(who.skin.darker(150), 170), 3);
        // Women get a small pearl earring 34 below each ear's centre.
        if (who.feminine) {
            p.setPen(roundPen(QColor(150, 140, 130), 1.5));
            p.setBrush(softFill(QRectF(c.x() - 6, c.y() + 28, 12, 12), QColor(245, 240, 228), 125));
            p.drawEllipse(c + QPointF(side * 2, 34), 6, 6);
        }
    }
}

void drawHead(QPainter &p, const Person &who)
{
    const QPainterPath head = headPath(who);
    // A lower contrast (110) than the default keeps the face shading gentle.
    fillShape(p, head, who.skin, 3, 110);
    p.save();
    p.setClipPath(head);
    // A horizontal gradient, transparent up to 55 % and alpha 110 at the right edge, shades the
    // side of the face away from the light.
    QLinearGradient side(kCx - 95, 0, kCx + 95, 0);
    side.setColorAt(0.55, withAlpha(who.skin.darker(140), 0));
    side.setColorAt(1.0, withAlpha(who.skin.darker(140), 110));
    p.fillRect(head.boundingRect(), side);
    // Stone faces get no blush. Children and women get a stronger one (alpha 80 instead of 55).
    if (!who.stone) {
        for (int s : {-1, 1}) {
            QRadialGradient blush(kCx + s * 56, 320, 32);
            blush.setColorAt(0, QColor(225, 90, 80, who.age < 0.2 || who.feminine ? 80 : 55));
            blush.setColorAt(1, QColor(225, 90, 80, 0));
            p.fillRect(QRectF(kCx + s * 56 - 34, 286, 68, 68), blush);
        }
    }
    p.restore();
}

void drawWrinkles(QPainter &p, const Person &who)
{
    // No wrinkles below age 0.4. Above it the lines grow stronger with age; age 0.85 gives alpha
    // 70 + 110 * 0.45 = 119.
    if (who.age < 0.4)
        return;
    const QColor line = withAlpha(who.skin.darker(150), int(70 + 110 * (who.age - 0.4)));
    // Forehead lines appear only above age 0.55, the same threshold as for the crow's feet below.
    if (who.age > 0.55) {
        for (double y : {206.0, 220.0}) {
            QPainterPath f(QPointF(kCx - 42, y + 3));
            f.quadTo(kCx, y - 5, kCx + 42, y + 3);
            stroke(p, f, line, 2.2);
        }
    }
    // Each side gets a line under the eye and a line from the nose down the cheek.
    for (int s : {-1, 1}) {
        QPainterPath bag(QPointF(kCx + s * 26, 284));
        bag.quadTo(kCx + s * 41, 293, kCx + s * 56, 283);
        stroke(p, bag, line, 2);
        QPainterPath cheek(QPointF(kCx + s * 28, 316));
        cheek.cubicTo(kCx + s * 38, 330, kCx + s * 40, 345, kCx + s * 36, 364);
        stroke(p, cheek, line, 2.2);
        if (who.age > 0.55) {
            for (int k = -1; k <= 1; ++k) {
                QPainterPath crow(QPointF(kCx + s * 63, 271 + k * 4));
                crow.lineTo(kCx + s * 74, 268 + k * 9);
                stroke(p, crow, line, 1.8);
            }
        }
    }
}

void drawBrows(QPainter &p, const Person &who)
{
    // Brow colour: carved stone for a statue, a fixed brown under a wig instead of the wig's
    // colour, and otherwise the hair colour darkened by 1.25.
    const QColor c = who.stone ? who.skin.darker(112)
                               : who.hair == Hair::Wig ? QColor(120, 100, 80) : who.hairColour.darker(125);
    // Thickness is 4 for women, 9 above age 0.7 and 7 otherwise. It sets how far the brow's upper
    // and lower edges bulge apart.
    const double thick = who.feminine ? 4 : who.age > 0.7 ? 9 : 7;
    for (int s : {-1, 1}) {
        QPainterPath b(QPointF(kCx + s * 16, 252));
        b.quadTo(kCx + s * 38, 236 - thick * 0.4, kCx + s * 66, 247);
        b.quadTo(kCx + s * 40, 240 + thick * 0.5, kCx + s * 16, 252 + thick * 0.7);
        b.closeSubpath();
        fillShape(p, b, c, 1.2);
    }
}

QPainterPath eyeShape(QPointF c, double w, double h)
{
    // Almond shape: the upper lid arches to 1.25 h above the centre and the lower lid to h below
    // it, with both corners 1 below the centre.
    QPainterPath eye(QPointF(c.x() - w, c.y() + 1));
    eye.cubicTo(c.x() - w * 0.5, c.y() - h * 1.25, c.x() + w * 0.5, c.y() - h * 1.25, c.x() + w, c.y() + 1);
    eye.cubicTo(c.x() + w * 0.5, c.y() + h, c.x() - w * 0.5, c.y() + h, c.x() - w, c.y() + 1);
    return eye;
}

void drawEyes(QPainter &p, const Person &who)
{
    // Children's eyes are 12 % larger. Eye centres are at ±41 from the middle at y = 273, the same
    // points drawGlasses centres the lenses on.
    const double s = who.age < 0.2 ? 1.12 : 1.0;
    const double w = 18 * s, h = 9 * s;
    for (int side : {-1, 1}) {
        const QPointF c(kCx + side * 41, 273);
        const QPainterPath eye = eyeShape(c, w, h);
        p.setPen(Qt::NoPen);
        p.setBrush(who.stone ? who.skin.darker(112) : QColor(250, 247, 240));
        p.drawPath(eye);
        if (!who.stone) {
            p.save();
            // Iris, pupil and lid shadow are clipped to the eye so the lids cut them off. The
            // catchlight is drawn after restoring, so it is not clipped.
            p.setClipPath(eye);
            const QPointF ic = c + QPointF(0, -1);
            QRadialGradient iris(ic, 8.5 * s);
            iris.setColorAt(0, who.eyes.lighter(150));
            iris.setColorAt(1, who.eyes.darker(130));
            p.setBrush(iris);
            p.drawEllipse(ic, 8.5 * s, 8.5 * s);
            p.setBrush(QColor(22, 16, 12));
            p.drawEllipse(ic, 4 * s, 4 * s);
            // A dim ellipse above the centre shades the top of the eyeball under the upper lid.
            p.setBrush(withAlpha(who.skin.darker(170), 70));
            p.drawEllipse(QPointF(c.x(), c.y() - h * 1.4), w, h);
            p.restore();
            p.setBrush(Qt::white);
            p.drawEllipse(c + QPointF(-3 * s, -4 * s), 2.3 * s, 2.3 * s);
        }
        // The lid line repeats the eye's upper curve, covering the edge of the white.
        const QColor lidColour = who.stone ? who.skin.darker(150) : QColor(62, 40, 30);
        QPainterPath lid(QPointF(c.x() - w, c.y() + 1));
        lid.cubicTo(c.x() - w * 0.5, c.y() - h * 1.25, c.x() + w * 0.5, c.y() - h * 1.25, c.x() + w, c.y() + 1);
        stroke(p, lid, lidColour, who.feminine ? 3.8 : 3.0);
        // Women get three lashes near the outer corner, 5 apart, with the outermost root 4 lower.
        if (who.feminine) {
            for (int k = 0; k < 3; ++k) {
                const QPointF root(c.x() + side * (w - 2 - k * 5), c.y() - h * 0.75 + k * 2.5 - (k == 0 ? -4 : 0));
                QPainterPath lash(root);
                lash.lineTo(root + QPointF(side * 5, -5));
                stroke(p, lash, lidColour, 2);
            }
        }
        QPainterPath crease(QPointF(c.x() - w * 0.8, c.y() - h * 1.15));
        // The crease above the eye sinks a little with age: at age 0 its control point is 2.3 h
        // above the centre, at age 1 four units lower.
        crease.quadTo(c.x(), c.y() - h * 2.3 + who.age * 4, c.x() + w * 0.9, c.y() - h * 0.9);
        stroke(p, crease, withAlpha(who.skin.darker(160), 120), 2);
    }
}

void drawNose(QPainter &p, const Person &who)
{
    p.save();
    // Smaller nose for children and women. The translate-scale-translate scales about (kCx, 300),
    // which stays fixed: with s = 0.86, the point (kCx - 21, 309) moves to about (kCx - 18.1,
    // 307.7).
    const double s = who.age < 0.2 || who.feminine ? 0.86 : 1.0;
    p.translate(kCx, 300);
    p.scale(s, s);
    p.translate(-kCx, -300);
    QPainterPath bridge(QPointF(kCx - 12, 262));
    bridge.cubicTo(kCx - 14, 285, kCx - 16, 298, kCx - 20, 310);
    stroke(p, bridge, withAlpha(who.skin.darker(145), 90), 5);
    p.setPen(Qt::NoPen);
    p.setBrush(withAlpha(who.skin.darker(140), 70));
    // A soft shadow under the nose tip.
    p.drawEllipse(QPointF(kCx + 2, 334), 20, 5);
    QPainterPath base(QPointF(kCx - 21, 309));
    base.cubicTo(kCx - 31, 318, kCx - 23, 330, kCx - 11, 326);
    base.cubicTo(kCx - 6, 331, kCx + 6, 331, kCx + 11, 326);
    base.cubicTo(kCx + 23, 330, kCx + 31, 318, kCx + 21, 309);
    stroke(p, base, withAlpha(who.skin.darker(170), 210), 2.8);
    p.setBrush(withAlpha(who.skin.darker(220), 150));
    for (int side : {-1, 1})
        p.drawEllipse(QPointF(kCx + side * 9, 323.5), 4.5, 2.3);
    // A highlight on the tip, on the side of the light.
    p.setBrush(QColor(255, 255, 255, 70));
    p.drawEllipse(QPointF(kCx - 3, 312), 5, 7);
    p.restore();
}

void drawMouth(QPainter &p, const Person &who)
{
    // Lip colour: the lipstick if set, else carved stone for a statue, else the skin mixed 38 %
    // towards red.
    const QColor lip = who.lips.isValid() ? who.lips
                       : who.stone        ? who.skin.darker(106)
                                          : mix(who.skin, QColor(190, 78, 70), 0.38);
    const double w = who.feminine ? 22 : 25;
    const double y = 354;
    // Upper lip: a bow from corner to corner, closed along the same curve that forms the top of
    // the lower lip.
    QPainterPath upper(QPointF(kCx - w, y - 2));
    upper.cubicTo(kCx - w * 0.6, y - 8, kCx - w * 0.25, y - 10, kCx, y - 6);
    upper.cubicTo(kCx + w * 0.25, y - 10, kCx + w * 0.6, y - 8, kCx + w, y - 2);
    upper.quadTo(kCx, y + 3, kCx - w, y - 2);
    QPainterPath lower(QPointF(kCx - w, y - 2));
    lower.quadTo(kCx, y + 3, kCx + w, y - 2);
    lower.cubicTo(kCx + w * 0.6, y + 14, kCx - w * 0.6, y + 14, kCx - w, y - 2);
    // The lower lip first, then the slightly darker upper lip over it.
    fillShape(p, lower, lip, 1.8);
    fillShape(p, upper, lip.darker(110), 1.8);
    // The line between the lips reaches 3 past each corner.
    QPainterPath line(QPointF(kCx - w - 3, y - 4));
    line.quadTo(kCx, y + 4, kCx + w + 3, y - 4);
    stroke(p, line, withAlpha(lip.darker(190), 220), 2.4);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 70));
    p.drawEllipse(QPointF(kCx - 5, y + 6), 8, 2.5);
    // A faint crease below the lower lip at y = 382 marks the chin.
    QPainterPath chin(QPointF(kCx - 12, 382));
    chin.quadTo(kCx, 386, kCx + 12, 382);
    stroke(p, chin, withAlpha(who.skin.darker(140), 100), 2.5);
}

void drawMoustache(QPainter &p, const Person &who, double droop, double thickness)
{
    // Two halves, each a closed shape from under the nose out to a tip. droop lowers the tip by
    // droop and pushes it out by a fifth of that; thickness sets how far the lower edge hangs. A
    // negative droop lifts the tips.
    for (int side : {-1, 1}) {
        QPainterPath m(QPointF(kCx + side * 3, 330));
        m.cubicTo(kCx + side * 20, 326 - thickness * 0.3, kCx + side * 42, 332, kCx + side * (46 + droop * 0.2),
                  346 + droop);
        m.cubicTo(kCx + side * 36, 338 + thickness, kCx + side * 18, 330 + thickness, kCx + side * 3,
                  332 + thickness);
        m.closeSubpath();
        // Seeds +19 and +21 give the two halves different strands.
        drawHairMass(p, m, who.hairColour, {kCx, 318}, who.seed + 20 + side, 2, 16);
    }
}

// Whiskers on one side of the face (left side; mirrored for the right).
QPainterPath whisker(bool chops)
{
    // Mutton chops run from the temple round the jaw towards the mouth; plain sideburns only flare
    // down the cheek to about y = 360.
    QPainterPath w(QPointF(kCx - 97, 252));
    if (chops) {
        w.cubicTo(kCx - 102, 300, kCx - 96, 350, kCx - 76, 380);
        w.cubicTo(kCx - 60, 382, kCx - 40, 366, kCx - 28, 350);
        w.cubicTo(kCx - 44, 336, kCx - 70, 320, kCx - 80, 252);
    } else { // flaring down the cheek, in front of the ear
        // The sideburn outline replaces the path started above and begins a little higher.
        w = QPainterPath(QPointF(kCx - 95, 240));
        w.cubicTo(kCx - 97, 290, kCx - 95, 322, kCx - 88, 350);
        w.quadTo(kCx - 78, 362, kCx - 68, 346);
        w.cubicTo(kCx - 74, 320, kCx - 80, 285, kCx - 84, 240);
    }
    w.closeSubpath();
    return w;
}

void drawBeard(QPainter &p, const Person &who)
{
    const QColor c = who.hairColour;
    const QPointF nose(kCx, 300);
    // drawBeard also draws the mouth in every case, so it is called once per face. The order of
    // mouth, beard and moustache decides what covers what.
    switch (who.beard) {
    // Without a beard, only the mouth is drawn.
    case Beard::None:
        drawMouth(p, who);
        return;
    case Beard::Curly: {
        // len is how far the beard hangs below the chin: volume 0.85 gives 93.5, so the tip
        // reaches y = 493.5.
        const double len = 110 * who.volume; // below the chin
        // The outline starts under the lower lip, climbs along the jaw to the sideburn at y = 268,
        // and falls back outside the jaw to the tip.
        const QPainterPath region = symmetric(
            {kCx, 382}, {{{kCx + 14, 382}, {kCx + 26, 378}, {kCx + 34, 374}},
                         {{kCx + 56, 360}, {kCx + 76, 342}, {kCx + 86, 316}},
                         {{kCx + 91, 300}, {kCx + 94, 286}, {kCx + 95, 268}},
                         {{kCx + 102, 340}, {kCx + 98, 360 + len * 0.5}, {kCx + 58, 380 + len * 0.85}},
                         {{kCx + 40, 390 + len * 0.95}, {kCx + 18, 398 + len}, {kCx, 400 + len}}});
        // The region is both the core of the mass and the area filled with curls. Mouth and
        // moustache go on top.
        drawCurlyMass(p, region, curlsIn(region, 24, 15, 1.1, who.seed + 11), c, 3);
        drawMouth(p, who);
        drawMoustache(p, who, 12, 18);
        return;
    }
    case Beard::Full: {
        const QPainterPath region = symmetric(
            {kCx, 376}, {{{kCx + 14, 376}, {kCx + 26, 371}, {kCx + 34, 364}},
                         {{kCx + 54, 344}, {kCx + 74, 326}, {kCx + 86, 300}},
                         {{kCx + 92, 285}, {kCx + 95, 272}, {kCx + 97, 256}},
                         {{kCx + 104, 330}, {kCx + 100, 400}, {kCx + 66, 436}},
                         {{kCx + 46, 458}, {kCx + 20, 468}, {kCx, 470}}});
        // Full beard: straight hair combed out from the nose, with 60 strands.
        drawHairMass(p, region, c, nose, who.seed + 11, 3, 60);
        drawMouth(p, who);
        drawMoustache(p, who, 12, 16);
        return;
    }
    case Beard::Goatee:
    case Beard::Chinese: {
        const bool chinese = who.beard == Beard::Chinese;
        const double tip = chinese ? 500 : 432;
        const QPainterPath region = symmetric(
            {kCx, 372}, {{{kCx + 8, 372}, {kCx + 16, 370}, {kCx + 18, 374}},
                         {{kCx + 22, 392}, {kCx + 18, tip - 40}, {kCx, tip}}});
        // Here the mouth comes before the small chin beard, which then overlaps below the lower
        // lip.
        drawMouth(p, who);
        drawHairMass(p, region, c, {kCx, 340}, who.seed + 11, 2.2, 24);
        // The Chinese style gets long drooping moustache ends (droop 56); the goatee gets short
        // ones lifted by 6.
        drawMoustache(p, who, chinese ? 56 : -6, chinese ? 9 : 12);
        return;
    }
    case Beard::MuttonChops:
    case Beard::Sideburns: {
        const bool chops = who.beard == Beard::MuttonChops;
        const QPainterPath left = whisker(chops);
        // One whisker shape, mirrored for the right side, with a separate seed for each side.
        drawHairMass(p, left, c, {kCx - 70, 250}, who.seed + 11, 2.5, 24);
        drawHairMass(p, mirrorX().map(left), c, {kCx + 70, 250}, who.seed + 12, 2.5, 24);
        drawMouth(p, who);
        if (chops)
            drawMoustache(p, who, 8, 15);
        return;
    }
    }
}

// --- headwear and glasses

void drawLeaf(QPainter &p, QPointF base, double angle, double length, const QColor &c)
{
    p.save();
    // The leaf is drawn in its own frame: base at the origin, pointing along +x, rotated by angle
    // degrees.
    p.translate(base);
    p.rotate(angle);
    QPainterPath leaf(QPointF(0, 0));
    // Two quadratic curves give a pointed leaf whose widest point is 0.19 of the length from the
    // axis.
    leaf.quadTo(length * 0.45, -length * 0.38, length, 0);
    leaf.quadTo(length * 0.45, length * 0.38, 0, 0);
    // Outline and rib widths scale with the length: 30 gives 2.1 and 1.5.
    fillShape(p, leaf, c, length * 0.07, 125);
    QPainterPath rib(QPointF(length * 0.1, 0));
    rib.lineTo(length * 0.82, 0);
    stroke(p, rib, c.darker(135), length * 0.05);
    p.restore();
}

// Laurel wreath: two branches meeting over the forehead, leaves pointing back.
void drawLaurel(QPainter &p, const QColor &green, quint32 seed)
{
    // The stem is a quadratic arch 228 wide, with its control point above the crown at y = 112.
    const QPointF a(kCx - 114, 224), ctrl(kCx, 112), b(kCx + 114, 224);
    QPainterPath stem(a);
    stem.quadTo(ctrl, b);
    stroke(p, stem, green.darker(170), 4);
    QRandomGenerator rng(seed);
    // i from 11 down to 0 gives t from 0.46 down to 0.02. Leaves near the crown are drawn first,
    // and those near the ends over them.
    for (int i = 11; i >= 0; --i) {
        const double t = 0.02 + i * 0.04;
        for (int side : {-1, 1}) {
            // The left branch uses t from the left end and the right branch 1 - t from the right
            // end, so the branches match.
            const double tt = side < 0 ? t : 1 - t;
            const QPointF at = onQuad(a, ctrl, b, tt);
            // A point 0.01 further towards the branch's own end gives the local direction, so the
            // leaves point back towards the ends.
            const QPointF ahead = onQuad(a, ctrl, b, side < 0 ? tt - 0.01 : tt + 0.01);
            const double dir = qRadiansToDegrees(std::atan2(ahead.y() - at.y(), ahead.x() - at.x()));
            const QColor tone = mix(green, green.lighter(125), rng.bounded(1.0));
            // Two leaves per point, at ±34 degrees to the stem with up to 6 degrees of jitter.
            // They are 27 to 33 long, in a random tone between the green and one 25 % lighter.
            for (int up : {-1, 1})
                drawLeaf(p, at, dir + up * 34 + uniform(rng, -6, 6), 30 * uniform(rng, 0.9, 1.1), tone);
        }
    }
}

void drawTurban(QPainter &p, const QColor &c)
{
    // The crown reaches up to y = 90 and down to y = 260 beside the face. Its lower edge rises to
    // y = 226 in the middle, over the forehead.
    const QPainterPath crown = symmetric({kCx, 90}, {{{kCx + 82, 88}, {kCx + 126, 140}, {kCx + 124, 205}},
                                                     {{kCx + 123, 232}, {kCx + 114, 252}, {kCx + 100, 260}},
                                                     {{kCx + 80, 236}, {kCx + 40, 220}, {kCx, 226}}});
    fillShape(p, crown, c, 3);
    p.save();
    p.setClipPath(crown);
    // Five fold lines per side sweep from the middle out and down, clipped to the crown.
    for (int side : {-1, 1}) {
        for (int i = 0; i < 5; ++i) {
            QPainterPath f(QPointF(kCx, 206 - i * 26));
            f.cubicTo(kCx + side * 40, 200 - i * 30, kCx + side * 90, 212 - i * 26, kCx + side * 140,
                      244 - i * 18);
            fold(p, f, c, 4);
        }
    }
    p.restore();
    // A red jewel sits at the front.
    p.setPen(roundPen(QColor(90, 40, 20), 2));
    p.setBrush(softFill(QRectF(kCx - 10, 184, 20, 24), QColor(175, 40, 50), 140));
    p.drawEllipse(QPointF(kCx, 196), 9, 12);
}

void drawScholarCap(QPainter &p, const QColor &c)
{
    // The top of the cap comes first, so the cap body overlaps its lower half.
    fillShape(p, ellipsePath({kCx, 124}, 60, 44), c, 3, 130);
    const QPainterPath cap = symmetric({kCx, 136}, {{{kCx + 64, 134}, {kCx + 101, 168}, {kCx + 101, 222}},
                                                    {{kCx + 101, 230}, {kCx + 99, 234}, {kCx + 97, 236}},
                                                    {{kCx + 60, 222}, {kCx + 30, 218}, {kCx, 218}}});
    fillShape(p, cap, c, 3, 130);
    // A light band along the rim.
    QPainterPath rim(QPointF(kCx - 98, 226));
    rim.quadTo(kCx, 202, kCx + 98, 226);
    stroke(p, rim, c.lighter(170), 3);
}

void drawBeret(QPainter &p, const QColor &c)
{
    // The beret is one asymmetric shape, bulging out far to the right.
    QPainterPath beret(QPointF(kCx - 106, 216));
    beret.cubicTo(kCx - 140, 170, kCx - 60, 100, kCx + 40, 102);
    beret.cubicTo(kCx + 140, 104, kCx + 190, 150, kCx + 156, 188);
    beret.cubicTo(kCx + 136, 204, kCx + 112, 206, kCx + 100, 204);
    beret.cubicTo(kCx + 60, 188, kCx - 40, 184, kCx - 106, 216);
    fillShape(p, beret, c, 3, 140);
    QPainterPath headband(QPointF(kCx - 100, 206));
    headband.cubicTo(kCx - 40, 178, kCx + 60, 182, kCx + 104, 196);
    stroke(p, headband, c.lighter(180), 3);
    QPainterPath fold(QPointF(kCx - 60, 140));
    fold.quadTo(kCx + 40, 120, kCx + 130, 150);
    stroke(p, fold, withAlpha(c.lighter(200), 120), 3);
}

void drawHat(QPainter &p, const Person &who)
{
    switch (who.hat) {
    case Hat::Laurel:
        drawLaurel(p, who.hatColour, who.seed + 30);
        break;
    case Hat::Turban:
        drawTurban(p, who.hatColour);
        break;
    case Hat::ScholarCap:
        drawScholarCap(p, who.hatColour);
        break;
    case Hat::Beret:
        drawBeret(p, who.hatColour);
        break;
    case Hat::None:
        break;
    }
}

void drawGlasses(QPainter &p, const Person &who)
{
    if (who.glasses == Glasses::None)
        return;
    // Horn-rimmed frames are dark, 5 wide, with rounded-rect lenses 56 x 38. Other frames are thin
    // and gold-toned, with round lenses 46 across.
    const bool horn = who.glasses == Glasses::Horn;
    const QColor frame = horn ? QColor(58, 36, 24) : QColor(170, 132, 56);
    const double w = horn ? 5 : 2.6;
    for (int side : {-1, 1}) {
        const QPointF c(kCx + side * 41, 273);
        const QRectF lens = horn ? QRectF(c.x() - 28, c.y() - 19, 56, 38) : QRectF(c.x() - 23, c.y() - 23, 46, 46);
        p.setPen(roundPen(frame, w));
        // A faint white fill lets the eyes show through the lens.
        p.setBrush(QColor(255, 255, 255, 35));
        if (horn)
            p.drawRoundedRect(lens, 10, 10);
        else
            p.drawEllipse(lens);
        QPainterPath glare;
        // A glare arc from 110 to 160 degrees, the upper left of the lens.
        glare.arcMoveTo(lens.adjusted(6, 6, -6, -6), 110);
        glare.arcTo(lens.adjusted(6, 6, -6, -6), 110, 50);
        stroke(p, glare, QColor(255, 255, 255, 150), 2.5);
        // The arm runs from the lens's outer edge to the ear at ±92.
        QPainterPath arm(QPointF(lens.center().x() + side * lens.width() / 2, c.y() - 6));
        arm.lineTo(kCx + side * 92, c.y() - 4);
        stroke(p, arm, frame, w * 0.8);
    }
    // The bridge between the lenses arches up to y = 258.
    QPainterPath bridge(QPointF(kCx - (horn ? 13 : 18), 268));
    bridge.quadTo(kCx, 258, kCx + (horn ? 13 : 18), 268);
    stroke(p, bridge, frame, w);
}

// --- clothes

QPainterPath bodyPath()
{
    // Shoulders run from the neck base at y = 426 out to kCx ± 270 at the bottom. That bottom (kH
    // + 10) is below the picture, so no lower edge shows.
    return symmetric({kCx, 426}, {{{kCx + 30, 426}, {kCx + 56, 428}, {kCx + 74, 434}},
                                  {{kCx + 140, 450}, {kCx + 208, 462}, {kCx + 236, 512}},
                                  {{kCx + 254, 548}, {kCx + 262, 600}, {kCx + 270, kH + 10}}});
}

QPainterPath necklinePath(Neckline n)
{
    // Each cut starts at y = 400, above the body's top at 426, so subtracting it opens the garment
    // right up to its edge. Round and Closed curve at the bottom, and V runs down to y = 592.
    QPainterPath cut;
    switch (n) {
    case Neckline::Round:
        cut.moveTo(kCx - 74, 400);
        cut.lineTo(kCx - 74, 432);
        cut.cubicTo(kCx - 62, 480, kCx + 62, 480, kCx + 74, 432);
        cut.lineTo(kCx + 74, 400);
        break;
    case Neckline::V:
        cut.moveTo(kCx - 64, 400);
        cut.lineTo(kCx - 64, 430);
        cut.lineTo(kCx, 592);
        cut.lineTo(kCx + 64, 430);
        cut.lineTo(kCx + 64, 400);
        break;
    case Neckline::Closed:
        cut.moveTo(kCx - 50, 400);
        cut.lineTo(kCx - 50, 428);
        cut.cubicTo(kCx - 40, 446, kCx + 40, 446, kCx + 50, 428);
        cut.lineTo(kCx + 50, 400);
        break;
    }
    cut.closeSubpath();
    return cut;
}

void drawDrape(QPainter &p, const Person &who)
{
    // The himation runs from the shoulder on the right of the picture down the right edge, across
    // the bottom to kCx - 150, and diagonally back up. It is then trimmed to the body outline.
    QPainterPath d(QPointF(kCx + 58, 432));
    d.cubicTo(kCx + 120, 440, kCx + 200, 455, kCx + 234, 505);
    d.cubicTo(kCx + 254, 545, kCx + 262, 600, kCx + 272, kH + 12);
    d.lineTo(kCx - 150, kH + 12);
    d.cubicTo(kCx - 60, 600, kCx + 10, 520, kCx + 58, 432);
    d = d.intersected(bodyPath());
    fillShape(p, d, who.drape, 3);
    p.save();
    p.setClipPath(d);
    for (int i = 1; i < 6; ++i) {
        // Five folds parallel to the cloth's diagonal edge, each shifted further towards the
        // shoulder.
        QPainterPath f(QPointF(kCx - 150 + i * 42, kH + 12));
        f.cubicTo(kCx - 60 + i * 38, 600 + i * 4, kCx + 10 + i * 30, 520 + i * 10, kCx + 58 + i * 28, 432 + i * 10);
        fold(p, f, who.drape);
    }
    // woven border along the edge: two lines with a row of small diamonds between
    QPainterPath edge(QPointF(kCx - 150 + 18, kH + 12));
    // The border follows the diagonal edge, slightly inside it.
    edge.cubicTo(kCx - 60 + 18, 606, kCx + 10 + 16, 526, kCx + 58 + 12, 440);
    const QColor border = mix(who.drape, QColor(168, 74, 44), 0.6);
    for (int side : {-1, 1})
        stroke(p, edge.translated(side * 9, side * 3), border, 3);
    p.setPen(roundPen(border.darker(130), 1.2));
    p.setBrush(border);
    // 22 small diamonds (t = 0.02, 0.065, … 0.965) are placed by pointAtPercent between the border
    // lines.
    for (double t = 0.02; t < 1; t += 0.045) {
        const QPointF q = edge.pointAtPercent(t);
        p.drawPolygon(QPolygonF({q + QPointF(0, -5), q + QPointF(5, 0), q + QPointF(0, 5), q + QPointF(-5, 0)}));
    }
    p.restore();
    // the chiton underneath falls in soft vertical folds
    p.save();
    // The rest of the body, minus drape and neckline, is the chiton underneath; its folds use the
    // coat colour.
    p.setClipPath(bodyPath().subtracted(d).subtracted(necklinePath(who.neckline)));
    for (int i = 0; i < 4; ++i) {
        QPainterPath f(QPointF(kCx - 60 - i * 38, 462 + i * 8));
        f.cubicTo(kCx - 70 - i * 44, 540, kCx - 60 - i * 50, 600, kCx - 70 - i * 48, kH + 10);
        fold(p, f, who.coat, 3);
    }
    p.restore();
}

void drawLapels(QPainter &p, const Person &who)
{
    // The left lapel is a polygon from the neck down to the V point, and the right one is its
    // mirror. Both are the coat colour lightened by 15 %.
    const QPainterPath left = polygonPath({{kCx - 62, 428}, {kCx - 3, 590}, {kCx - 104, 482}, {kCx - 86, 468},
                                           {kCx - 96, 448}, {kCx - 72, 430}});
    for (const QPainterPath &lapel : {left, mirrorX().map(left)})
        fillShape(p, lapel, who.coat.lighter(115), 3);
}

void drawCollar(QPainter &p, const Person &who)
{
    // The collar colour falls back to the inner garment's colour when none is set.
    const QColor c = who.collarColour.isValid() ? who.collarColour : who.inner;
    switch (who.collar) {
    case Collar::Shirt: {
        // Two pointed shirt collar wings at the neck; the right wing mirrors the left.
        const QPainterPath left = polygonPath({{kCx - 46, 404}, {kCx - 2, 452}, {kCx - 26, 490}, {kCx - 60, 440}});
        for (const QPainterPath &wing : {left, mirrorX().map(left)})
            fillShape(p, wing, c, 2.5);
        break;
    }
    case Collar::FallingBand: {
        // A broad flat band collar lying over both shoulders, reaching out to about kCx ± 170.
        QPainterPath left(QPointF(kCx - 4, 446));
        left.cubicTo(kCx - 20, 432, kCx - 40, 424, kCx - 52, 420);
        left.cubicTo(kCx - 100, 436, kCx - 150, 448, kCx - 168, 470);
        left.cubicTo(kCx - 182, 500, kCx - 166, 540, kCx - 120, 548);
        left.cubicTo(kCx - 80, 552, kCx - 30, 546, kCx - 6, 530);
        left.closeSubpath();
        for (const QPainterPath &half : {left, mirrorX().map(left)}) {
            fillShape(p, half, c, 2.5, 108);
            p.save();
            p.setClipPath(half);
            // Dots along the later part of each half's outline, from about 63 % to 90 % of the
            // path by pointAtPercent, give the band a patterned edge.
            for (double t = 0.05; t < 0.95; t += 0.06) {
                const QPointF q = half.pointAtPercent(0.62 + t * 0.3);
                p.setPen(Qt::NoPen);
                p.setBrush(withAlpha(c.darker(130), 140));
                p.drawEllipse(q, 4, 4);
            }
            p.restore();
        }
        break;
    }
    case Collar::Jabot: {
        p.save();
        // The jabot is clipped to the neckline, so it shows only in the opening of the coat.
        p.setClipPath(necklinePath(who.neckline));
        QPainterPath stock;
        stock.addRoundedRect(QRectF(kCx - 48, 404, 96, 32), 12, 12);
        fillShape(p, stock, c, 2.5);
        // Six frills hang below a neck stock, each 3 wider per side than the one above and
        // alternately shifted 3 left and right.
        for (int i = 0; i < 6; ++i) {
            const double y = 440 + i * 24, half = 22 + i * 3;
            QPainterPath frill(QPointF(kCx - half, y));
            for (int k = 0; k < 4; ++k) {
                const double x0 = kCx - half + k * half / 2;
                frill.quadTo(x0 + half / 4, y + 20, x0 + half / 2, y + 6);
            }
            frill.quadTo(kCx, y - 14, kCx - half, y);
            fillShape(p, frill.translated((i % 2) * 6 - 3, 0), c, 2.2, 110);
        }
        p.restore();
        break;
    }
    case Collar::Fur: {
        // The fur follows the coat's front edge from the shoulder down. A 46-wide band along it is
        // cut to the body outline.
        QPainterPath edge(QPointF(kCx - 230, 500));
        edge.cubicTo(kCx - 160, 450, kCx - 100, 430, kCx - 66, 432);
        edge.cubicTo(kCx - 50, 480, kCx - 36, 560, kCx - 24, kH + 20);
        // One generator serves both sides, so the right side's 260 hairs are not a mirror of the
        // left's.
        QRandomGenerator rng(who.seed + 40);
        for (const QPainterPath &e : {edge, mirrorX().map(edge)}) {
            const QPainterPath fur = band(e, 46).intersected(bodyPath());
            fillShape(p, fur, c, 2, 120);
            p.save();
            p.setClipPath(fur);
            for (int i = 0; i < 260; ++i) {
                // Hairs are scattered up to 22 from the edge line. Each is a short downward stroke
                // 4 to 9 long, alternately lighter and darker.
                const QPointF q = e.pointAtPercent(rng.bounded(1.0)) + QPointF(uniform(rng, -22, 22), uniform(rng, -22, 22));
                QPainterPath hair(q);
                hair.lineTo(q + QPointF(uniform(rng, -4, 4), uniform(rng, 4, 9)));
                stroke(p, hair, withAlpha(i % 2 ? c.lighter(140) : c.darker(140), 150), 1.6);
            }
            p.restore();
        }
        break;
    }
    case Collar::Crossed: {
        // the wearer's left panel lies over the right one
        QPainterPath under(QPointF(kCx - 46, 428));
        under.quadTo(kCx - 30, 460, kCx - 4, 488);
        QPainterPath over(QPointF(kCx + 46, 428));
        over.cubicTo(kCx + 30, 480, kCx - 40, 540, kCx - 110, kH + 20);
        // Flat caps end the panels squarely. Each panel is trimmed to the body, and the long
        // panel, drawn second, lies on top.
        for (const QPainterPath &line : {under, over})
            fillShape(p, band(line, 30, Qt::FlatCap).intersected(bodyPath()), c, 2.5);
        break;
    }
    case Collar::Rounded: {
        // Two rounded collar lobes meeting at the front of the neck.
        QPainterPath left(QPointF(kCx - 2, 448));
        left.cubicTo(kCx - 16, 436, kCx - 36, 428, kCx - 50, 426);
        left.cubicTo(kCx - 70, 440, kCx - 80, 470, kCx - 56, 484);
        left.cubicTo(kCx - 34, 490, kCx - 12, 476, kCx - 2, 448);
        left.closeSubpath();
        for (const QPainterPath &lobe : {left, mirrorX().map(left)})
            fillShape(p, lobe, c, 2.5, 108);
        break;
    }
    case Collar::Hood: {
        // Hood: only the two drawstrings are drawn here, each a dark edge under a lighter cord
        // with a grey tip. The hood's back is drawn in drawFigure, behind the neck.
        for (int side : {-1, 1}) {
            QPainterPath cord(QPointF(kCx + side * 30, 462));
            cord.quadTo(kCx + side * 36, 520, kCx + side * 30, 580);
            stroke(p, cord, c.darker(150), 6);
            stroke(p, cord, c, 3.5);
            QPainterPath tip(QPointF(kCx + side * 30, 580));
            tip.lineTo(kCx + side * 30, 596);
            stroke(p, tip, QColor(70, 70, 76), 6);
        }
        break;
    }
    case Collar::None:
        break;
    }
}

void drawNeckwear(QPainter &p, const Person &who)
{
    const QColor c = who.neckwearColour;
    p.save();
    // Neckwear is clipped to the neckline plus an ellipse round the knot, so a bow may reach
    // beyond a narrow cut while a tie ends where the opening ends.
    p.setClipPath(necklinePath(who.neckline).united(ellipsePath({kCx, 460}, 70, 40)));
    switch (who.neckwear) {
    case Neckwear::Tie: {
        fillShape(p, polygonPath({{kCx - 13, 450}, {kCx + 13, 450}, {kCx + 9, 476}, {kCx - 9, 476}}), c, 2.5);
        const QPainterPath blade =
            polygonPath({{kCx - 9, 476}, {kCx + 9, 476}, {kCx + 21, 610}, {kCx, 632}, {kCx - 21, 610}});
        fillShape(p, blade, c, 2.5);
        // The stripes are clipped to the blade as well as the neckline. The restore after the
        // switch removes both clips.
        p.setClipPath(blade, Qt::IntersectClip);
        for (int i = 0; i < 8; ++i) {
            QPainterPath stripe(QPointF(kCx - 30, 470 + i * 22));
            stripe.lineTo(kCx + 30, 500 + i * 22);
            stroke(p, stripe, withAlpha(c.lighter(150), 160), 4);
        }
        break;
    }
    case Neckwear::BowTie:
    case Neckwear::Cravat: {
        // A cravat is a 1.35 times larger bow over a neck stock.
        const double s = who.neckwear == Neckwear::Cravat ? 1.35 : 1.0;
        if (who.neckwear == Neckwear::Cravat) {
            QPainterPath stock;
            stock.addRoundedRect(QRectF(kCx - 46, 418, 92, 30), 12, 12);
            fillShape(p, stock, c, 2.5, 130);
        }
        const QPainterPath left =
            polygonPath({{kCx - 4, 456}, {kCx - 38 * s, 456 - 20 * s}, {kCx - 42 * s, 456}, {kCx - 38 * s, 456 + 20 * s}});
        for (const QPainterPath &wing : {left, mirrorX().map(left)})
            fillShape(p, wing, c, 2.5, 135);
        QPainterPath knot;
        knot.addRoundedRect(QRectF(kCx - 8 * s, 446, 16 * s, 20), 5, 5);
        fillShape(p, knot, c.lighter(120), 2.5);
        break;
    }
    case Neckwear::Pearls: {
        const QPointF a(kCx - 56, 434), ctrl(kCx, 520), b(kCx + 56, 434);
        // 17 pearls spaced evenly in t along a curve hanging down to y = 477.
        for (int i = 0; i <= 16; ++i) {
            const QPointF q = onQuad(a, ctrl, b, i / 16.0);
            p.setPen(roundPen(QColor(160, 150, 140), 1.2));
            p.setBrush(softFill(QRectF(q.x() - 5, q.y() - 5, 10, 10), QColor(246, 240, 230), 130));
            p.drawEllipse(q, 5, 5);
        }
        break;
    }
    case Neckwear::None:
        break;
    }
    p.restore();
}

void drawClothes(QPainter &p, const Person &who)
{
    const QPainterPath body = bodyPath();
    // The inner garment fills the whole body except the small closed cut at the neck. Where the
    // coat's neckline is larger, the inner garment shows in the gap, and skin only in the closed
    // cut.
    if (who.inner.isValid())
        fillShape(p, body.subtracted(necklinePath(Neckline::Closed)), who.inner, 3);
    // With a hood, a ribbed band marks the shirt's neckline: the closed cut minus an ellipse,
    // leaving its lower rim.
    if (who.collar == Collar::Hood) // ribbed neckline of the shirt underneath
        stroke(p, necklinePath(Neckline::Closed).subtracted(ellipsePath({kCx, 400}, 80, 28)),
               withAlpha(who.inner.darker(130), 200), 4);
    // The coat is the body minus this person's own neckline.
    fillShape(p, body.subtracted(necklinePath(who.neckline)), who.coat, 3);
    if (who.drape.isValid())
        drawDrape(p, who);
    if (who.lapels)
        drawLapels(p, who);
    drawCollar(p, who);
    drawNeckwear(p, who);
}

void drawScroll(QPainter &p, const Person &who)
{
    const QColor paper(238, 222, 180);
    // A sheet across the lower chest, held open by two rolls, with a triangle and a circle drawn
    // on it.
    QPainterPath sheet(QPointF(kCx - 128, 548));
    sheet.quadTo(kCx, 538, kCx + 128, 548);
    sheet.lineTo(kCx + 128, 640);
    sheet.quadTo(kCx, 630, kCx - 128, 640);
    sheet.closeSubpath();
    fillShape(p, sheet, paper, 2.5, 108);
    QPainterPath figure(QPointF(kCx - 70, 620)); // a little diagram in brown ink
    figure.lineTo(kCx + 50, 620);
    figure.lineTo(kCx - 70, 566);
    figure.closeSubpath();
    figure.addEllipse(QPointF(kCx - 10, 593), 34, 34);
    stroke(p, figure, QColor(110, 70, 40, 200), 2.5);
    for (int side : {-1, 1}) {
        QPainterPath roll;
        roll.addRoundedRect(QRectF(kCx + side * 140 - 16, 532, 32, 124), 14, 14);
        QLinearGradient g(kCx + side * 140 - 16, 0, kCx + side * 140 + 16, 0);
        g.setColorAt(0, paper.darker(125));
        g.setColorAt(0.4, paper.lighter(108));
        g.setColorAt(1, paper.darker(140));
        p.setPen(roundPen(outlineOf(paper), 2.5));
        p.setBrush(g);
        p.drawPath(roll);
        // Each hand is a palm ellipse outside its roll, with four finger bars drawn over it.
        const QPointF hand(kCx + side * 146, 596);
        fillShape(p, ellipsePath(hand + QPointF(side * 14, 0), 20, 30), who.skin, 3);
        for (int k = 0; k < 4; ++k) { // fingers wrapped round the roll
            QPainterPath finger;
            finger.addRoundedRect(QRectF(hand.x() - 24 + side * 2, hand.y() - 26 + k * 13, 34, 13), 6.5, 6.5);
            fillShape(p, finger, who.skin, 2.5);
        }
    }
}

// The whole person in design space; `withBody` false draws only the head.
void drawFigure(QPainter &p, const Person &who, bool withBody = true)
{
    // Order matters. Back hair goes behind everything and the body before the head. Ears go under
    // the head, and the face parts onto it, with beard and mouth after the nose. Front hair and
    // hat go over the forehead, and glasses last.
    drawHairBack(p, who);
    if (withBody) {
        // The hood's back is an ellipse behind the neck.
        if (who.collar == Collar::Hood)
            fillShape(p, ellipsePath({kCx, 434}, 106, 40), who.coat.darker(112), 3);
        drawNeck(p, who);
        drawClothes(p, who);
    }
    drawEars(p, who);
    drawHead(p, who);
    drawWrinkles(p, who);
    drawBrows(p, who);
    drawEyes(p, who);
    drawNose(p, who);
    drawBeard(p, who);
    drawHairFront(p, who);
    drawHat(p, who);
    drawGlasses(p, who);
    // withBody false, used for the statue's head, also skips the scroll.
    if (withBody && who.prop == Prop::Scroll)
        drawScroll(p, who);
}

// Scales the design space to cover `size`, centred, with the shoulders at the bottom edge.
void fitDesign(QPainter &p, QSize size)
{
    // Scales by the larger of the two ratios, so the design covers the whole size, centred
    // horizontally with its bottom on the bottom edge. For 160 x 206 the scale is 206 / 652 ≈
    // 0.316, and the design, about 169 wide, is shifted left by about 4.7.
    const double s = std::max(size.width() / kW, size.height() / kH);
    p.translate((size.width() - kW * s) / 2, size.height() - kH * s);
    p.scale(s, s);
}

// Paints `draw` onto a transparent layer of the given size.
QImage layer(QSize size, const std::function<void(QPainter &)> &draw)
{
    // Premultiplied ARGB starting fully transparent, so only what draw paints has alpha, which
    // softShadow then reads. Antialiasing is on for every layer.
    QImage img(size, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    draw(p);
    return img;
}

// A blurred, tinted copy of a layer's outline, to lay under it as a soft shadow.
QImage softShadow(const QImage &src, int radius, const QColor &colour)
{
    // Reads the alpha channel from a non-premultiplied copy into an int array, one value per
    // pixel.
    const QImage argb = src.convertToFormat(QImage::Format_ARGB32);
    const int w = argb.width(), h = argb.height();
    std::vector<int> alpha(size_t(w) * h), tmp(alpha.size());
    for (int y = 0; y < h; ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(argb.constScanLine(y));
        for (int x = 0; x < w; ++x)
            alpha[size_t(y) * w + x] = qAlpha(line[x]);
    }
    // two passes of a box blur in each direction come close to a gaussian
    const auto blur = [&](std::vector<int> &from, std::vector<int> &to, int step, int count, int lines, int stride) {
        // Blurs `lines` lines of `count` pixels. Each output is the mean of the pixels within
        // radius, counting only those inside the image, so edges are not darkened. Rows use step 1
        // and stride w; columns use step w and stride 1.
        for (int l = 0; l < lines; ++l) {
            for (int i = 0; i < count; ++i) {
                int sum = 0, n = 0;
                for (int k = std::max(0, i - radius); k <= std::min(count - 1, i + radius); ++k, ++n)
                    sum += from[size_t(l) * stride + size_t(k) * step];
                to[size_t(l) * stride + size_t(i) * step] = sum / n;
            }
        }
    };
    // Two rounds of horizontal then vertical blur; the vertical pass writes back into alpha, which
    // the output reads.
    for (int pass = 0; pass < 2; ++pass) {
        blur(alpha, tmp, 1, w, h, w);
        blur(tmp, alpha, w, h, w, 1);
    }
    QImage out(w, h, QImage::Format_ARGB32);
    for (int y = 0; y < h; ++y) {
        auto *line = reinterpret_cast<QRgb *>(out.scanLine(y));
        // Every pixel gets the shadow colour, with alpha scaled by the colour's own alpha: a fully
        // covered pixel with colour alpha 120 gets 255 * 120 / 255 = 120.
        for (int x = 0; x < w; ++x)
            line[x] = qRgba(colour.red(), colour.green(), colour.blue(), alpha[size_t(y) * w + x] * colour.alpha() / 255);
    }
    return out;
}

// Lays a figure layer onto the picture with a soft shadow to the lower right.
void placeWithShadow(QPainter &p, const QImage &figure, double scale)
{
    // Blur radius and offset scale with the picture. At scale 1 the radius is 10 and the shadow
    // sits 12 right and 6 down; at 0.5 the radius is 5 and the offset (6, 3). The radius never
    // drops below 2.
    const QImage shadow = softShadow(figure, std::max(2, int(10 * scale)), QColor(70, 36, 10, 120));
    p.drawImage(QPointF(12 * scale, 6 * scale), shadow);
    p.drawImage(0, 0, figure);
}

QImage renderPortrait(const Person &who, QSize size)
{
    // The portrait is opaque RGB32. The background is painted through fitDesign inside
    // save/restore, so the layer, which sets up its own fitDesign, is then drawn in pixel
    // coordinates.
    QImage img(size, QImage::Format_RGB32);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.save();
    fitDesign(p, size);
    drawBackground(p, who);
    p.restore();
    // The shadow is scaled by the width ratio: 1 for 536 wide and 0.5 for the 268-wide portraits.
    placeWithShadow(p, layer(size, [&](QPainter &fp) {
                        fitDesign(fp, size);
                        drawFigure(fp, who);
                    }),
                    size.width() / kW);
    return img;
}

// ------------------------------------------------------------------ people

Person pythagoras()
{
    // Pythagoras: white curls and beard, laurel, a chiton with a himation, and a column behind.
    // The blackboard scene draws him as he is, and the stone statue changes some fields.
    return {.skin = QColor(226, 176, 136), .eyes = QColor(92, 60, 36), .hairColour = QColor(236, 232, 222),
            .hair = Hair::Curly, .volume = 0.85, .beard = Beard::Curly, .hat = Hat::Laurel, .hatColour = QColor(104, 150, 58),
            .coat = QColor(243, 235, 219), .neckline = Neckline::Round, .drape = QColor(228, 204, 160),
            .age = 0.85, .backTop = QColor(242, 214, 160), .backBottom = QColor(196, 146, 84), .column = true,
            .seed = 7};
}

struct PortraitFile {
    // Output file name, relative to the output directory.
    const char *name;
    Person who;
};

std::vector<PortraitFile> portraits()
{
    // Each entry becomes a portrait file of 268 x 326. Unlisted fields keep the Person defaults
    // (short hair, V neckline, no beard, age 0.5). Seeds differ per person, so the random details
    // differ too.
    return {
        {"portrait_ruviro.jpg",
         {.skin = QColor(242, 206, 180), .eyes = QColor(80, 112, 146), .hairColour = QColor(236, 233, 226),
          .hair = Hair::Wig, .coat = QColor(70, 92, 140), .inner = QColor(226, 206, 160),
          .collar = Collar::Jabot, .collarColour = QColor(252, 250, 244), .age = 0.6,
          .backTop = QColor(184, 206, 204), .backBottom = QColor(96, 128, 132), .seed = 11}},
        {"portrait_zidudor.jpg",
         {.skin = QColor(238, 196, 164), .eyes = QColor(92, 74, 50), .hairColour = QColor(112, 80, 52),
          .hair = Hair::Receding, .beard = Beard::MuttonChops, .coat = QColor(50, 48, 56),
          .inner = QColor(246, 243, 234), .lapels = true, .collar = Collar::Shirt,
          .neckwear = Neckwear::Cravat, .neckwearColour = QColor(30, 28, 34), .age = 0.65,
          .backTop = QColor(206, 170, 130), .backBottom = QColor(112, 84, 60), .seed = 12}},
        {"portrait_zirivaro.jpg",
         {.skin = QColor(232, 190, 143), .eyes = QColor(58, 40, 28), .hairColour = QColor(64, 58, 54),
          .hair = Hair::Short, .beard = Beard::Chinese, .hat = Hat::ScholarCap, .hatColour = QColor(36, 34, 40),
          .coat = QColor(64, 104, 128), .neckline = Neckline::Closed, .collar = Collar::Crossed,
          .collarColour = QColor(236, 226, 200), .age = 0.7, .backTop = QColor(226, 210, 160),
          .backBottom = QColor(156, 138, 90), .seed = 13}},
        {"portrait_zizevedi.jpg",
         {.skin = QColor(240, 201, 168), .eyes = QColor(74, 54, 38), .hairColour = QColor(84, 54, 34),
          .hair = Hair::Long, .beard = Beard::Goatee, .coat = QColor(40, 38, 42), .neckline = Neckline::Closed,
          .collar = Collar::FallingBand, .collarColour = QColor(250, 249, 242), .age = 0.45,
          .backTop = QColor(140, 150, 112), .backBottom = QColor(62, 68, 50), .seed = 14}},
        {"portrait_ravoze.jpg",
         {.skin = QColor(201, 143, 99), .eyes = QColor(46, 30, 18), .hairColour = QColor(52, 40, 34),
          .hair = Hair::None, .beard = Beard::Full, .hat = Hat::Turban, .hatColour = QColor(244, 239, 226),
          .coat = QColor(96, 128, 70), .inner = QColor(239, 230, 208), .age = 0.6,
          .backTop = QColor(236, 196, 128), .backBottom = QColor(168, 115, 56), .seed = 15}},
        {"portrait_zivovove.jpg",
         {.skin = QColor(239, 198, 166), .eyes = QColor(90, 107, 122), .hairColour = QColor(104, 96, 88),
          .hair = Hair::Short, .beard = Beard::Sideburns, .coat = QColor(38, 38, 44),
          .inner = QColor(250, 250, 248), .lapels = true, .collar = Collar::Shirt,
          .neckwear = Neckwear::BowTie, .neckwearColour = QColor(24, 24, 30), .age = 0.75,
          .backTop = QColor(178, 104, 96), .backBottom = QColor(92, 44, 40), .seed = 16}},
        {"portrait_davoze.jpg",
         {.skin = QColor(241, 199, 164), .eyes = QColor(75, 106, 136), .hairColour = QColor(91, 70, 50),
          .hair = Hair::Short, .coat = QColor(110, 114, 124), .inner = QColor(236, 242, 250), .lapels = true,
          .collar = Collar::Shirt, .neckwear = Neckwear::Tie, .neckwearColour = QColor(150, 44, 44),
          .glasses = Glasses::Horn, .age = 0.5, .backTop = QColor(190, 208, 220),
          .backBottom = QColor(112, 134, 150), .seed = 17}},
        {"portrait_vedavuz.jpg",
         {.skin = QColor(239, 195, 160), .eyes = QColor(91, 63, 42), .hairColour = QColor(122, 70, 36),
          .hair = Hair::Bob, .hat = Hat::Beret, .hatColour = QColor(34, 30, 36), .coat = QColor(150, 46, 42),
          .inner = QColor(46, 44, 48), .collar = Collar::Fur, .collarColour = QColor(116, 82, 52), .age = 0.4,
          .backTop = QColor(108, 128, 160), .backBottom = QColor(44, 56, 80), .seed = 18}},
        {"portrait_redazo.jpg",
         {.skin = QColor(214, 160, 118), .eyes = QColor(60, 40, 24), .hairColour = QColor(100, 72, 50),
          .hair = Hair::Curly, .volume = 0.5, .beard = Beard::Curly, .coat = QColor(240, 232, 216),
          .neckline = Neckline::Round, .drape = QColor(84, 114, 164), .prop = Prop::Scroll, .age = 0.5,
          .backTop = QColor(232, 176, 132), .backBottom = QColor(160, 92, 58), .seed = 19}},
        {"portrait_zodod.jpg",
         {.skin = QColor(232, 190, 156), .eyes = QColor(86, 72, 56), .hairColour = QColor(214, 208, 198),
          .hair = Hair::Long, .beard = Beard::Full, .hat = Hat::Beret, .hatColour = QColor(58, 44, 40),
          .coat = QColor(120, 52, 40), .neckline = Neckline::Round, .age = 0.85,
          .backTop = QColor(200, 186, 150), .backBottom = QColor(120, 104, 76), .seed = 22}},
        {"portrait_frau.jpg",
         {.skin = QColor(243, 207, 180), .eyes = QColor(84, 120, 84), .hairColour = QColor(123, 74, 42),
          .hair = Hair::Bun, .coat = QColor(60, 96, 118), .inner = QColor(247, 243, 234),
          .collar = Collar::Rounded, .collarColour = QColor(255, 255, 255), .neckwear = Neckwear::Pearls,
          .glasses = Glasses::Round, .age = 0.42, .feminine = true, .lips = QColor(184, 66, 74),
          .backTop = QColor(222, 190, 204), .backBottom = QColor(146, 106, 124), .seed = 20}},
        {"portrait_schueler.jpg",
         {.skin = QColor(236, 184, 142), .eyes = QColor(74, 52, 35), .hairColour = QColor(62, 40, 26),
          .hair = Hair::Fringe, .coat = QColor(64, 128, 192), .inner = QColor(244, 200, 76),
          .collar = Collar::Hood, .collarColour = QColor(240, 240, 240), .age = 0.1,
          .backTop = QColor(176, 220, 200), .backBottom = QColor(92, 156, 134), .seed = 21}},
    };
}

// ---------------------------------------------------- blackboard scene

// Hand-written chalk letters: a, b, c, 2 (as exponent), +, =, space.
QPainterPath chalkText(const char *text, QPointF origin, double size)
{
    QPainterPath path;
    // x is the advance in letter units. Each character adds its strokes at the current x and moves
    // x on, so the text is one path of open strokes, meant to be stroked rather than filled.
    double x = 0;
    for (const char *ch = text; *ch; ++ch) {
        // P turns letter units into picture coordinates: x to the right of origin plus the
        // advance, y negative upwards, so 0 is the baseline and -1 the height of a small letter.
        // It reads x by reference, so it always uses the current advance.
        const auto P = [&](double dx, double dy) { return origin + QPointF((x + dx) * size, dy * size); };
        switch (*ch) {
        case 'a':
            // 'a' is a round bowl one unit high with a stem on its right.
            path.addEllipse(QRectF(P(0, -1), P(0.78, 0)));
            path.moveTo(P(0.82, -1.02));
            path.lineTo(P(0.86, 0.02));
            x += 1.1;
            break;
        case 'b':
            path.moveTo(P(0.02, -1.8));
            path.lineTo(P(0, 0));
            path.addEllipse(QRectF(P(0.02, -1), P(0.82, 0)));
            x += 1.1;
            break;
        case 'c': {
            const QRectF r(P(0, -1), P(0.78, 0));
            path.arcMoveTo(r, 40);
            path.arcTo(r, 40, 280);
            x += 1.0;
            break;
        }
        // The '2' is raised as an exponent, spanning 1.0 to 2.0 above the baseline.
        case '2':
            path.moveTo(P(0.05, -1.5));
            path.cubicTo(P(0.1, -2.0), P(0.6, -2.0), P(0.55, -1.55));
            path.lineTo(P(0.05, -1.0));
            path.lineTo(P(0.62, -1.0));
            x += 0.9;
            break;
        case '+':
            path.moveTo(P(0.05, -0.5));
            path.lineTo(P(0.95, -0.5));
            path.moveTo(P(0.5, -0.95));
            path.lineTo(P(0.5, -0.05));
            x += 1.2;
            break;
        case '=':
            path.moveTo(P(0.05, -0.68));
            path.lineTo(P(0.95, -0.68));
            path.moveTo(P(0.05, -0.3));
            path.lineTo(P(0.95, -0.3));
            x += 1.2;
            break;
        // Any other character, such as a space, only advances by 0.45.
        default:
            x += 0.45;
            break;
        }
    }
    return path;
}

void chalk(QPainter &p, const QPainterPath &path, double width, const QColor &board, QRandomGenerator &rng)
{
    // First a broad faint halo 2.4 times the width, then the solid line.
    stroke(p, path, QColor(240, 240, 232, 45), width * 2.4);
    stroke(p, path, QColor(246, 246, 240, 225), width);
    p.setPen(Qt::NoPen);
    p.setBrush(withAlpha(board, 170));
    // At every 1.4 units along the path, a third of the positions (where bounded(3) returns 0) get
    // a small speck in the board colour inside the line, so the stroke looks dry and broken. The
    // generator is shared, so the order of the chalk calls fixes the pattern.
    const double length = path.length();
    for (double d = 0; d < length; d += 1.4) {
        if (rng.bounded(3) != 0)
            continue;
        // percentAtLength turns a distance along the path into the fraction that pointAtPercent
        // expects.
        const QPointF q = path.pointAtPercent(path.percentAtLength(d));
        p.drawEllipse(q + QPointF(uniform(rng, -width / 2, width / 2), uniform(rng, -width / 2, width / 2)), 0.8, 0.8);
    }
}

// Pythagoras raising his left arm to the board, a piece of chalk in his hand.
void drawChalkArm(QPainter &p, const Person &who, QPointF hand)
{
    // All points are in the figure's design space: the shoulder on the right of the picture, the
    // elbow further out and up, the wrist 30 below the hand.
    const QPointF shoulder(kCx + 196, 492), elbow(kCx + 330, 452), wrist = hand + QPointF(0, 30);
    QPainterPath upper(shoulder);
    upper.lineTo(elbow);
    QPainterPath fore(elbow);
    fore.quadTo(QPointF(elbow.x() + 4, (elbow.y() + wrist.y()) / 2), wrist);
    // The upper arm is 58 wide and the forearm 44; both are united into one outline.
    const QPainterPath arm = band(upper, 58).united(band(fore, 44));
    fillShape(p, arm, who.skin, 3);
    p.save();
    p.setClipPath(arm);
    // A shadow along the forearm's lower side, clipped to the arm.
    stroke(p, fore.translated(14, 4), withAlpha(who.skin.darker(140), 90), 14);
    p.restore();
    // the short sleeve, coming from under the himation
    const QPointF along = (elbow - shoulder) / std::hypot(elbow.x() - shoulder.x(), elbow.y() - shoulder.y());
    // along is the unit vector from shoulder to elbow; elbow - shoulder is (134, -40), about 139.8
    // long, so along ≈ (0.96, -0.29). across is perpendicular to it.
    const QPointF across(-along.y(), along.x());
    // The sleeve starts 30 back into the shoulder and ends halfway to the elbow. Its sides lie up
    // to 52 from the arm's axis.
    const QPointF root = shoulder - along * 30, hem = shoulder + (elbow - shoulder) * 0.5;
    QPainterPath sleeve(root - across * 44);
    sleeve.quadTo((root + hem) / 2 - across * 52, hem - across * 36);
    sleeve.quadTo(hem + along * 10, hem + across * 36);
    sleeve.quadTo((root + hem) / 2 + across * 44, root + across * 44);
    sleeve.closeSubpath();
    fillShape(p, sleeve, who.drape, 3);
    p.save();
    p.setClipPath(sleeve);
    for (int k = -1; k <= 1; ++k) {
        QPainterPath f(root + across * (k * 22.0));
        f.quadTo((root + hem) / 2 + across * (k * 26.0 + 6), hem + across * (k * 24.0) - along * 4);
        fold(p, f, who.drape);
    }
    p.restore();
    // hand holding the chalk between thumb and fingers
    QPainterPath chalkPiece(hand + QPointF(-6, -16));
    chalkPiece.lineTo(hand + QPointF(-18, -42));
    // The chalk is drawn before the hand, so the fingers cover its lower end. It runs from 16 to
    // 42 above the hand, leaning left.
    stroke(p, chalkPiece, QColor(120, 120, 110), 13);
    stroke(p, chalkPiece, QColor(248, 248, 240), 10);
    fillShape(p, ellipsePath(hand, 26, 32), who.skin, 3);
    QPainterPath thumb(hand + QPointF(-16, 4));
    thumb.quadTo(hand + QPointF(-30, -10), hand + QPointF(-14, -20));
    fillShape(p, band(thumb, 14), who.skin, 3);
    for (int k = 0; k < 3; ++k) {
        QPainterPath finger(hand + QPointF(4, -18 + k * 11));
        finger.quadTo(hand + QPointF(16, -14 + k * 11), hand + QPointF(20, -4 + k * 11));
        stroke(p, finger, withAlpha(who.skin.darker(160), 180), 2.5);
    }
}

QImage drawBlackboardScene(QSize size)
{
    QImage img(size, QImage::Format_RGB32);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const double w = size.width(), h = size.height();

    QLinearGradient wall(0, 0, 0, h);
    wall.setColorAt(0, QColor(238, 210, 160));
    wall.setColorAt(1, QColor(184, 136, 84));
    p.fillRect(QRectF(0, 0, w, h), wall);

    // The board takes the right part of the wall, 26 % to 98 % across and 5 % to 63 % down. The
    // slate is inset 14 inside the frame.
    const QRectF frame(w * 0.26, h * 0.05, w * 0.72, h * 0.58);
    const QRectF slate = frame.adjusted(14, 14, -14, -14);
    QPainterPath framePath;
    framePath.addRoundedRect(frame, 6, 6);
    fillShape(p, framePath, QColor(150, 98, 52), 3);
    const QColor board(44, 74, 60);
    QRadialGradient boardShade(slate.center() + QPointF(-40, -40), slate.width() * 0.8);
    boardShade.setColorAt(0, board.lighter(118));
    boardShade.setColorAt(1, board.darker(115));
    p.setPen(roundPen(board.darker(160), 2));
    p.setBrush(boardShade);
    p.drawRect(slate);
    // Seed 31: the same generator feeds the smudges and then every chalk line, in order.
    QRandomGenerator rng(31);
    p.save();
    p.setClipRect(slate);
    for (int i = 0; i < 40; ++i) { // old wiped-off chalk
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(230, 235, 230, 10));
        p.drawEllipse(QPointF(uniform(rng, slate.left(), slate.right()), uniform(rng, slate.top(), slate.bottom())),
                      uniform(rng, 20, 60), uniform(rng, 8, 20));
    }

    // right triangle with the squares on its three sides
    const double u = slate.width() / 15.5;
    // u is one unit of the 3-4-5 figure, 1/15.5 of the slate width: at 536 wide the slate is about
    // 357.9 wide and u ≈ 23.1. C is the right angle.
    const QPointF C(slate.left() + 6.9 * u, slate.top() + 7.4 * u);
    // Leg CB runs 4 units to the right and leg CA 3 units up, so AB is 5 units long.
    const QPointF B = C + QPointF(4 * u, 0), A = C + QPointF(0, -3 * u);
    // n is AB = (4u, 3u) turned by a right angle and has the same length 5u. A, B, B + n, A + n is
    // therefore the square on the hypotenuse, on the side away from C.
    const QPointF n(3 * u, -4 * u);
    QPainterPath figure;
    figure.addPolygon(QPolygonF({A, B, C, A}));
    // The square on CB hangs below it, and the square on CA lies to its left.
    figure.addPolygon(QPolygonF({C, B, B + QPointF(0, 4 * u), C + QPointF(0, 4 * u), C}));
    figure.addPolygon(QPolygonF({C, A, A - QPointF(3 * u, 0), C - QPointF(3 * u, 0), C}));
    figure.addPolygon(QPolygonF({A, B, B + n, A + n, A}));
    QPainterPath rightAngle(C + QPointF(0, -0.55 * u));
    rightAngle.lineTo(C + QPointF(0.55 * u, -0.55 * u));
    rightAngle.lineTo(C + QPointF(0.55 * u, 0));
    chalk(p, figure, 3.2, board, rng);
    chalk(p, rightAngle, 2.2, board, rng);
    const double letter = 0.42 * u;
    // Labels: a² beside the left square, b² below, and c² beside the tilted square. The equation
    // runs across the top of the slate.
    chalk(p, chalkText("a2", C + QPointF(-2.0 * u, -1.2 * u), letter), 2.6, board, rng);
    chalk(p, chalkText("b2", C + QPointF(1.5 * u, 2.5 * u), letter), 2.6, board, rng);
    chalk(p, chalkText("c2", (A + B + n) / 2 + QPointF(0.6 * u, 0.6 * u), letter), 2.6, board, rng);
    chalk(p, chalkText("a2 + b2 = c2", QPointF(slate.left() + 0.5 * u, slate.top() + 1.6 * u), 0.5 * u), 3, board,
          rng);
    p.restore();

    QPainterPath tray;
    tray.addRoundedRect(QRectF(frame.left() + 10, frame.bottom() - 4, frame.width() - 20, 14), 4, 4);
    fillShape(p, tray, QColor(130, 84, 44), 2.5);
    QPainterPath stick(QPointF(frame.right() - 70, frame.bottom() - 1));
    stick.lineTo(frame.right() - 44, frame.bottom() - 1);
    stroke(p, stick, QColor(248, 248, 240), 7);

    const Person who = pythagoras();
    const double s = 0.8;
    // Scale first, then translate: the figure is drawn at 0.8, with its centre line at 33 % of the
    // width and its design bottom on the picture's bottom edge.
    const QTransform toScene = QTransform::fromScale(s, s) * QTransform::fromTranslate(w * 0.33 - kCx * s, h - kH * s);
    // The lower right corner of the b² square, turned into the figure's design space, is where the
    // chalk points.
    const QPointF chalkTip = toScene.inverted().map(B + QPointF(0, 4 * u));
    placeWithShadow(p, layer(size, [&](QPainter &fp) {
                        fp.setTransform(toScene);
                        drawFigure(fp, who);
                        // The hand is placed 20 right of and 44 below that point. The chalk tip,
                        // at (-18, -42) from the hand, lands 2 right of and 2 below the corner.
                        drawChalkArm(fp, who, chalkTip + QPointF(20, 44));
                    }),
                    s);
    return img;
}

// ------------------------------------------------- cathedral sculpture

// Fills a shape in carved stone, lit from the upper left.
void carve(QPainter &p, const QPainterPath &path, const QColor &stone, int edgeAlpha = 70)
{
    // A diagonal gradient lit from the upper left, plus a thin edge line whose alpha sets how
    // deeply the shape seems cut.
    const QRectF r = path.boundingRect();
    QLinearGradient g(r.topLeft(), r.bottomRight());
    g.setColorAt(0, stone.lighter(116));
    g.setColorAt(0.5, stone);
    g.setColorAt(1, stone.darker(140));
    p.setPen(roundPen(withAlpha(stone.darker(240), edgeAlpha), 1.2));
    p.setBrush(g);
    p.drawPath(path);
}

// A fold carved into stone drapery: a deep groove with a lit ridge beside it.
void groove(QPainter &p, const QPainterPath &line, const QColor &stone, double width = 3)
{
    // The groove is the stone darkened by 2.3. The ridge is moved up and left, towards the light.
    stroke(p, line, withAlpha(stone.darker(230), 150), width);
    stroke(p, line.translated(-width * 0.8, -width * 0.3), withAlpha(stone.lighter(125), 120), width * 0.7);
}

// A roll moulding: a stone cylinder along a circular arc, with the joints of its blocks.
void drawRollMoulding(QPainter &p, QPointF centre, double radius, double width, const QColor &stone)
{
    p.setBrush(Qt::NoBrush);
    // Concentric circles 0.75 apart across the moulding's width; t runs from 0 at the inner edge
    // to 1 at the outer.
    for (double o = -width / 2; o <= width / 2; o += 0.75) {
        const double t = (o + width / 2) / width; // 0 = inner edge
        // Brightness is 0.25 at both edges and about 0.76 at t = 0.5, peaking a little inside the
        // middle, so the roll looks rounded.
        const double light = 0.25 + 0.6 * std::sin(t * M_PI) * (1.1 - 0.5 * t);
        p.setPen(QPen(mix(stone.darker(250), stone.lighter(112), light), 1.5));
        p.drawEllipse(centre, radius + o, radius + o);
    }
    // Joints are drawn only between 170 and 190 degrees, the stretch of the circle left of its
    // far-right centre that crosses the picture.
    for (double a = 170; a < 190; a += 4.5) { // joints between the voussoirs
        const QPointF dir(std::cos(qDegreesToRadians(a)), std::sin(qDegreesToRadians(a)));
        QPainterPath joint(centre + dir * (radius - width / 2));
        joint.lineTo(centre + dir * (radius + width / 2));
        stroke(p, joint, withAlpha(stone.darker(260), 140), 1.2);
    }
}

QPainterPath pointedArch(double left, double right, double spring, double bottom)
{
    // The apex lies 0.85 of the span above the springing line; for a 14-wide arch that is 11.9
    // above.
    const double span = right - left, apex = spring - span * 0.85;
    QPainterPath arch(QPointF(left, bottom));
    arch.lineTo(left, spring);
    arch.quadTo(left, apex + span * 0.3, (left + right) / 2, apex);
    arch.quadTo(right, apex + span * 0.3, right, spring);
    arch.lineTo(right, bottom);
    arch.closeSubpath();
    return arch;
}

// A little pointed roof with crockets up its edges and a knob on top.
void drawTurret(QPainter &p, double x, double top, double width, double bottom, const QColor &stone)
{
    // The roof is 1.6 widths tall. Below it the turret shaft reaches down to bottom, with a dark
    // pointed window.
    const double roofBase = top + width * 1.6;
    carve(p, rectPath(QRectF(x - width / 2, roofBase, width, bottom - roofBase)), stone.darker(104));
    p.setPen(Qt::NoPen);
    p.setBrush(stone.darker(300));
    p.drawPath(pointedArch(x - width * 0.18, x + width * 0.18, roofBase + width * 0.7, bottom - width * 0.25));
    const QPainterPath roof = polygonPath({{x - width / 2 - 2, roofBase}, {x, top}, {x + width / 2 + 2, roofBase}});
    carve(p, roof, stone);
    // Crockets sit on both roof edges in steps of a quarter of the roof height, starting a fifth
    // of the way up; then a knob crowns the peak.
    for (double t = 0.2; t < 0.95; t += 0.25) {
        for (int side : {-1, 1}) {
            const QPointF q(x + side * (width / 2 + 2) * (1 - t), roofBase - (roofBase - top) * t);
            carve(p, ellipsePath(q + QPointF(side * 2, 0), 2.6, 2.2), stone.lighter(108), 100);
        }
    }
    carve(p, ellipsePath({x, top - 2}, 3, 3.5), stone.lighter(110), 100);
}

// Gothic canopy over the figure: turrets on an arcaded wall, cusped arches underneath.
void drawGothicCanopy(QPainter &p, const QRectF &r, const QColor &stone)
{
    const double cx = r.center().x();
    // Three turrets: one on each side, a third of the width out, and a wider middle one that
    // starts above the rectangle's top.
    drawTurret(p, cx - r.width() * 0.33, r.top() + 18, 24, r.top() + 74, stone);
    drawTurret(p, cx + r.width() * 0.33, r.top() + 18, 24, r.top() + 74, stone);
    drawTurret(p, cx, r.top() - 6, 32, r.top() + 70, stone);
    const QRectF wall(r.left() + 6, r.top() + 66, r.width() - 12, 28);
    carve(p, rectPath(wall), stone);
    // Five small dark arches in the arcaded wall, a fifth of its width apart.
    for (int k = -2; k <= 2; ++k) {
        p.setPen(Qt::NoPen);
        p.setBrush(stone.darker(280));
        const double x = cx + k * wall.width() / 5;
        p.drawPath(pointedArch(x - 7, x + 7, wall.top() + 14, wall.bottom() - 3));
    }
    const QRectF ledge(r.left(), wall.bottom(), r.width(), 8);
    carve(p, rectPath(ledge), stone.lighter(108));
    // the underside: three cusped arches hanging over the head
    QPainterPath underside(QPointF(r.left() + 4, ledge.bottom()));
    // Three cusped arches share the width less 8. Each dips to 20 below the ledge at its ends and
    // rises to 4 below it in the middle.
    const double arch = (r.width() - 8) / 3;
    for (int k = 0; k < 3; ++k) {
        const double x0 = r.left() + 4 + k * arch;
        underside.lineTo(x0, ledge.bottom() + 20);
        underside.quadTo(x0 + arch * 0.1, ledge.bottom() + 6, x0 + arch / 2, ledge.bottom() + 4);
        underside.quadTo(x0 + arch * 0.9, ledge.bottom() + 6, x0 + arch, ledge.bottom() + 20);
    }
    underside.lineTo(r.right() - 4, ledge.bottom());
    underside.closeSubpath();
    carve(p, underside, stone.darker(112));
}

// The seated scholar: robe, cloak, writing board on the knees, stylus in hand.
void drawSeatedScholar(QPainter &p, double cx, const QColor &stone)
{
    // the bench, seen at both sides
    carve(p, rectPath(QRectF(cx - 92, 330, 184, 96)), stone.darker(135));
    // Two dark arched openings in the bench, one near each end.
    for (int k = 0; k < 2; ++k) {
        p.setPen(Qt::NoPen);
        p.setBrush(stone.darker(300));
        const double x = k == 0 ? cx - 84 : cx + 72;
        p.drawPath(pointedArch(x, x + 12, 356, 416));
    }
    // The cloak, seen behind the body, spans ±84 and ends at y = 420.
    QPainterPath cloak(QPointF(cx - 30, 226));
    cloak.cubicTo(cx - 72, 234, cx - 84, 270, cx - 84, 330);
    cloak.cubicTo(cx - 84, 370, cx - 78, 400, cx - 72, 420);
    cloak.lineTo(cx + 72, 420);
    cloak.cubicTo(cx + 78, 400, cx + 84, 370, cx + 84, 330);
    cloak.cubicTo(cx + 84, 270, cx + 72, 234, cx + 30, 226);
    cloak.closeSubpath();
    carve(p, cloak, stone.darker(118));

    QPainterPath robe(QPointF(cx - 56, 336));
    robe.cubicTo(cx - 62, 370, cx - 66, 400, cx - 64, 424);
    robe.quadTo(cx, 430, cx + 64, 424);
    robe.cubicTo(cx + 66, 400, cx + 62, 370, cx + 56, 336);
    robe.closeSubpath();
    carve(p, robe, stone);
    p.save();
    p.setClipPath(robe);
    // Nine folds fan out down the robe, spreading further apart towards the hem.
    for (int i = -4; i <= 4; ++i) {
        QPainterPath f(QPointF(cx + i * 9, 350 + std::abs(i) * 3));
        f.cubicTo(cx + i * 12, 380, cx + i * 14.5, 404, cx + i * 15, 420);
        groove(p, f, stone, 2.4);
    }
    QPainterPath hem(QPointF(cx - 64, 420));
    // A wavy hem of eight scallops, each 16 wide, across the robe's lower edge.
    for (int k = 0; k < 8; ++k)
        hem.quadTo(cx - 64 + k * 16 + 8, 428 + (k % 2) * 6, cx - 64 + (k + 1) * 16, 421);
    groove(p, hem, stone, 2);
    p.restore();
    for (int side : {-1, 1}) {
        QPainterPath shoe(QPointF(cx + side * 10, 424));
        shoe.quadTo(cx + side * 30, 410, cx + side * 46, 426);
        shoe.quadTo(cx + side * 30, 436, cx + side * 10, 432);
        shoe.closeSubpath();
        carve(p, shoe, stone.darker(108), 120);
    }

    QPainterPath torso(QPointF(cx - 16, 222));
    torso.cubicTo(cx - 40, 226, cx - 56, 236, cx - 58, 262);
    torso.cubicTo(cx - 60, 290, cx - 58, 316, cx - 54, 330);
    torso.lineTo(cx + 54, 330);
    torso.cubicTo(cx + 58, 316, cx + 60, 290, cx + 58, 262);
    torso.cubicTo(cx + 56, 236, cx + 40, 226, cx + 16, 222);
    torso.closeSubpath();
    carve(p, torso, stone.lighter(104));
    p.save();
    p.setClipPath(torso);
    // Five curved folds across the chest; each lower one is a little narrower and sags deeper.
    for (int i = 0; i < 5; ++i) {
        QPainterPath f(QPointF(cx - 30 + i * 3, 236 + i * 16));
        f.quadTo(cx, 250 + i * 19, cx + 30 - i * 3, 236 + i * 16);
        groove(p, f, stone, 2.2);
    }
    p.restore();

    // lap and knees
    for (int side : {-1, 1})
        carve(p, ellipsePath({cx + side * 30, 336}, 32, 19), stone.lighter(108));
    QPainterPath sag(QPointF(cx - 26, 346)); // cloth sagging between the knees
    sag.quadTo(cx, 372, cx + 26, 346);
    groove(p, sag, stone, 2.4);

    // writing board resting on the knees
    const QPainterPath board = polygonPath({{cx - 58, 306}, {cx + 46, 292}, {cx + 54, 320}, {cx - 50, 336}});
    // The board is first carved darker and 6 lower, as its thickness, then in lighter stone on
    // top.
    carve(p, board.translated(0, 6), stone.darker(160), 140);
    carve(p, board, stone.lighter(112));
    for (int k = 0; k < 4; ++k) {
        QPainterPath line(QPointF(cx - 40, 312 + k * 6));
        line.lineTo(cx + 32, 301 + k * 6);
        stroke(p, line, withAlpha(stone.darker(170), 100), 1.1);
    }

    // the cloak hangs over shoulders and upper arms; the forearms come out of wide sleeves
    QPainterPath panel(QPointF(cx - 22, 224));
    panel.cubicTo(cx - 56, 230, cx - 74, 250, cx - 76, 290);
    panel.cubicTo(cx - 78, 320, cx - 72, 340, cx - 62, 352);
    panel.quadTo(cx - 52, 344, cx - 44, 332);
    panel.cubicTo(cx - 46, 300, cx - 40, 260, cx - 22, 224);
    panel.closeSubpath();
    // The cloak panel and its mirror about cx, each with three folds. dir is -1 for the panel left
    // of cx and +1 for the right one, chosen by where the panel's box lies.
    for (const QPainterPath &half : {panel, QTransform(-1, 0, 0, 1, 2 * cx, 0).map(panel)}) {
        carve(p, half, stone.darker(106));
        p.save();
        p.setClipPath(half);
        const double dir = half.boundingRect().center().x() < cx ? -1 : 1;
        for (int k = 0; k < 3; ++k) {
            QPainterPath f(QPointF(cx + dir * (30 + k * 10), 236 + k * 6));
            f.cubicTo(cx + dir * (44 + k * 10), 270, cx + dir * (50 + k * 8), 310, cx + dir * (50 + k * 6), 352);
            groove(p, f, stone, 2.2);
        }
        p.restore();
    }
    for (int side : {-1, 1}) {
        // The left hand lies on the board by the stylus; the right hand lies further right, near
        // the board's edge.
        const QPointF hand(cx + (side < 0 ? -20 : 44), side < 0 ? 300 : 298);
        QPainterPath forearm(QPointF(cx + side * 58, 290));
        forearm.quadTo(QPointF(cx + side * 40, 300), hand);
        carve(p, band(forearm, 17), stone.lighter(104));
        QPainterPath cuff(QPointF(cx + side * 64, 276));
        cuff.quadTo(cx + side * 46, 286, cx + side * 50, 308);
        cuff.quadTo(cx + side * 62, 316, cx + side * 72, 304);
        cuff.closeSubpath();
        carve(p, cuff, stone.darker(102));
        QPainterPath fingers;
        for (int k = 0; k < 3; ++k)
            fingers.addRoundedRect(QRectF(hand.x() - 6, hand.y() - 6 + k * 4, 12, 4.5), 2, 2);
        carve(p, fingers.simplified(), stone.lighter(112), 120);
    }
    QPainterPath stylus(QPointF(cx - 18, 296));
    stylus.lineTo(cx - 30, 276);
    stroke(p, stylus, stone.darker(190), 2.6);

    // The head is Pythagoras in stone: skin and hair in the stone colour, no laurel, smaller
    // curls, blank eyes and seed 77.
    Person statue = pythagoras();
    statue.skin = stone;
    statue.hairColour = stone.darker(104);
    statue.hat = Hat::None;
    statue.volume = 0.75;
    statue.stone = true;
    statue.seed = 77;
    p.save();
    const double s = 0.3;
    // Translate, then scale by 0.3: the design point (kCx, 270) lands at (cx, 160).
    p.translate(cx - kCx * s, 160 - 270 * s);
    p.scale(s, s);
    drawFigure(p, statue, false);
    p.restore();
}

QImage drawCathedralSculpture(QSize size)
{
    QImage img(size, QImage::Format_RGB32);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const double w = size.width(), h = size.height(), cx = w / 2;
    const QColor stone(198, 186, 162);
    // Seed 1145 drives the weathering and pitting and then the film grain, in that order.
    QRandomGenerator rng(1145);

    QRadialGradient recess(cx, h * 0.45, h * 0.7);
    recess.setColorAt(0, QColor(74, 66, 56));
    recess.setColorAt(1, QColor(26, 23, 20));
    p.fillRect(QRectF(0, 0, w, h), recess);

    // archivolt mouldings curving past the figure on both sides
    const QPointF arcCentre(w * 3.4, h * 0.58);
    // The arcs' centre lies 3.4 widths to the right, so their visible parts are gently curved
    // near-verticals. Radii centre.x + 4 and - 36 put this pair at x = -4 and 36 at the centre's
    // height, along the left edge.
    for (double r : {arcCentre.x() + 4, arcCentre.x() - 36})
        drawRollMoulding(p, arcCentre, r, 34, stone);
    // Radii one width smaller put this pair at x = w - 30 and w + 10, along the right edge.
    for (double r : {arcCentre.x() - w + 30, arcCentre.x() - w - 10})
        drawRollMoulding(p, arcCentre, r, 34, stone);

    // the sculpture itself, casting a soft shadow into the recess
    const QImage figure = layer(size, [&](QPainter &fp) {
        drawSeatedScholar(fp, cx, stone);
        drawGothicCanopy(fp, QRectF(cx - 96, -8, 192, 120), stone);
        QPainterPath console(QPointF(cx - 72, 430));
        console.lineTo(cx + 72, 430);
        console.cubicTo(cx + 66, 452, cx + 40, 458, cx, 460);
        console.cubicTo(cx - 40, 458, cx - 66, 452, cx - 72, 430);
        carve(fp, console, stone);
        for (int k = -3; k <= 3; ++k) // leaf band on the console
            carve(fp, ellipsePath({cx + k * 17, 440}, 8, 6), stone.lighter(106), 110);
        for (int k = -1; k <= 1; ++k) // the canopy of the figure below
            drawTurret(fp, cx + k * 60, 468 - (k == 0 ? 8 : 0), k == 0 ? 30 : 22, h + 40, stone);
        // one light for the whole carving: bright upper left, dark lower right and underneath the canopy
        fp.setCompositionMode(QPainter::CompositionMode_SourceAtop);
        // With SourceAtop set just before, the light and the shadow under the canopy tint only
        // pixels the carving has already painted and keep their alpha, so the recess behind stays
        // unlit.
        QLinearGradient light(cx - 120, 120, cx + 120, 430);
        light.setColorAt(0, QColor(255, 248, 230, 40));
        light.setColorAt(0.5, QColor(0, 0, 0, 0));
        light.setColorAt(1, QColor(20, 14, 8, 120));
        fp.fillRect(QRectF(0, 0, w, h), light);
        QLinearGradient underCanopy(0, 126, 0, 180);
        underCanopy.setColorAt(0, QColor(20, 14, 8, 150));
        underCanopy.setColorAt(1, QColor(20, 14, 8, 0));
        fp.fillRect(QRectF(0, 126, w, 54), underCanopy);
    });
    // A dark shadow, 9 right and 5 down with radius 6, sets the carving into the recess.
    p.drawImage(QPointF(9, 5), softShadow(figure, 6, QColor(12, 8, 4, 200)));
    p.drawImage(0, 0, figure);

    // weathering, grain and a photographic vignette
    p.setPen(Qt::NoPen);
    // 160 blotches scattered at random over everything, two in three dark and the third light.
    for (int i = 0; i < 160; ++i) {
        p.setBrush(i % 3 ? QColor(40, 32, 24, 14) : QColor(255, 250, 235, 10));
        p.drawEllipse(QPointF(uniform(rng, 0, w), uniform(rng, 0, h)), uniform(rng, 3, 20), uniform(rng, 4, 36));
    }
    for (int i = 0; i < 500; ++i) { // pitting in the stone
        p.setBrush(QColor(30, 24, 18, int(uniform(rng, 30, 90))));
        p.drawEllipse(QPointF(uniform(rng, 0, w), uniform(rng, 0, h)), 0.7, 0.7);
    }
    QRadialGradient vignette(cx, h * 0.4, h * 0.75);
    vignette.setColorAt(0.45, QColor(0, 0, 0, 0));
    vignette.setColorAt(1, QColor(0, 0, 0, 130));
    p.fillRect(QRectF(0, 0, w, h), vignette);
    // The painter is ended so that all painting has reached the image before its pixels are read
    // and rewritten.
    p.end();
    mapPixels(img, [&rng](QRgb c) { // film grain with a warm cast
        // n is the sum of two values from 0 to 10, minus 10, so it ranges from -10 to 10 and peaks
        // at 0. Adding 3 to red and taking 4 from blue warms the picture; each channel is clamped
        // to 0..255.
        const int n = int(rng.bounded(11)) + int(rng.bounded(11)) - 10;
        return qRgb(std::clamp(qRed(c) + n + 3, 0, 255), std::clamp(qGreen(c) + n, 0, 255),
                    std::clamp(qBlue(c) + n - 4, 0, 255));
    });
    return img;
}

// ------------------------------------------------------------------ flags

void drawFlagFrame(QPainter &p, QSize size)
{
    // Antialiasing off and size - 1 keep the 1-pixel frame on the outermost pixels, sharp and
    // inside the image.
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(QPen(QColor(40, 40, 40), 1));
    p.setBrush(Qt::NoBrush);
    p.drawRect(0, 0, size.width() - 1, size.height() - 1);
}

QImage germanFlag(QSize size)
{
    QImage img(size, QImage::Format_RGB32);
    QPainter p(&img);
    const int h = size.height();
    const QColor stripes[] = {QColor(0, 0, 0), QColor(0xDD, 0, 0), QColor(0xFF, 0xCE, 0)};
    // Stripe edges are computed as i * h / 3 in integers, so the three stripes tile the height
    // exactly; for h = 50 they are 16, 17 and 17 high.
    for (int i = 0; i < 3; ++i)
        p.fillRect(QRect(0, i * h / 3, size.width(), (i + 1) * h / 3 - i * h / 3), stripes[i]);
    drawFlagFrame(p, size);
    return img;
}

// The Union flag, measured in units of 1/30 of the height.
QImage unionFlag(QSize size)
{
    QImage img(size, QImage::Format_RGB32);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // For the 48-pixel height, u = 1.6: the white saltire is 9.6 wide, the red one 3.2, the white
    // cross 16 and the red cross 9.6.
    const double w = size.width(), h = size.height(), u = h / 30;
    const QColor blue(0x01, 0x21, 0x69), red(0xC8, 0x10, 0x2E);
    p.fillRect(QRectF(0, 0, w, h), blue);
    const QPointF centre(w / 2, h / 2);
    const QPointF diagonals[] = {QPointF(w, h), QPointF(w, -h)};
    for (const QPointF &d : diagonals) {
        // The lines run two full diagonals out from the centre, well past the corners, so their
        // flat ends never show.
        const QPointF far = d * 2;
        p.setPen(QPen(Qt::white, 6 * u, Qt::SolidLine, Qt::FlatCap));
        p.drawLine(centre - far, centre + far);
    }
    // red saltire, counterchanged: in the hoist half the broad white lies above it
    struct Arm {
        QRectF quarter;
        QPointF dir;
        double offset;
    };
    const double len = std::hypot(w, h);
    const QPointF n1(-h / len, w / len), n2(h / len, w / len); // normals of the two diagonals
    // One arm per quarter, drawn from the shifted centre towards its corner and clipped to that
    // quarter. An offset of +1 in the two hoist quarters moves the red arm down along the normal,
    // leaving the broader white above it; -1 in the fly quarters moves it up.
    const Arm arms[] = {{QRectF(0, 0, w / 2, h / 2), QPointF(-w, -h), 1},
                        {QRectF(w / 2, h / 2, w / 2, h / 2), QPointF(w, h), -1},
                        {QRectF(w / 2, 0, w / 2, h / 2), QPointF(w, -h), -1},
                        {QRectF(0, h / 2, w / 2, h / 2), QPointF(-w, h), 1}};
    for (int i = 0; i < 4; ++i) {
        const Arm &a = arms[i];
        // Arms 0 and 1 lie on the diagonal through the top-left and bottom-right corners and use
        // its normal n1; arms 2 and 3 use n2.
        const QPointF shift = (i < 2 ? n1 : n2) * (a.offset * u);
        p.save();
        p.setClipRect(a.quarter);
        p.setPen(QPen(red, 2 * u, Qt::SolidLine, Qt::FlatCap));
        p.drawLine(centre + shift, centre + shift + a.dir);
        p.restore();
    }
    // The cross comes last: a white band 10 units wide under a red one 6 units wide, covering the
    // saltire where they cross.
    p.fillRect(QRectF(w / 2 - 5 * u, 0, 10 * u, h), Qt::white);
    p.fillRect(QRectF(0, h / 2 - 5 * u, w, 10 * u), Qt::white);
    p.fillRect(QRectF(w / 2 - 3 * u, 0, 6 * u, h), red);
    p.fillRect(QRectF(0, h / 2 - 3 * u, w, 6 * u), red);
    drawFlagFrame(p, size);
    return img;
}

// The same flag in light, low-contrast grey, for a disabled button.
QImage greyedOut(const QImage &src)
{
    QImage img = src.convertToFormat(QImage::Format_RGB32);
    mapPixels(img, [](QRgb c) {
        // The grey level 0..255 is squeezed into 178..240: black becomes 178 and white 240, so the
        // picture stays recognisable but pale.
        const int v = 178 + qGray(c) * 62 / 255;
        return qRgb(v, v, v);
    });
    return img;
}

// ----------------------------------------------------------------- glyphs

// Bold glyph shape: vertical gradient, dark outline.
void glyph(QPainter &p, const QPainterPath &path, const QColor &base, double outline = 1.6)
{
    // A vertical gradient from 35 % lighter at the top to slightly darker at the bottom, with an
    // outline in the colour darkened by 2.3. Widths are pixels of the 32 x 32 glyph.
    const QRectF r = path.boundingRect();
    QLinearGradient g(0, r.top(), 0, r.bottom());
    g.setColorAt(0, base.lighter(135));
    g.setColorAt(1, base.darker(108));
    p.setPen(roundPen(base.darker(230), outline));
    p.setBrush(g);
    p.drawPath(path);
}

// A thick line with a dark outline.
void glyphLine(QPainter &p, const QPainterPath &path, const QColor &c, double width)
{
    // A dark stroke 2.4 wider lies under the coloured one, leaving a dark rim 1.2 wide on each
    // side.
    stroke(p, path, c.darker(230), width + 2.4);
    stroke(p, path, c, width);
}

QPainterPath arrowRight()
{
    // Glyph coordinates are pixels of the 32 x 32 box; this arrow's shaft is 8 high and its head
    // reaches x = 28.5.
    return polygonPath({{3.5, 12}, {16, 12}, {16, 4.5}, {28.5, 16}, {16, 27.5}, {16, 20}, {3.5, 20}});
}

// Mirrors a glyph about the middle of the 32-pixel box, x = 16.
QTransform flipGlyph() { return QTransform(-1, 0, 0, 1, 32, 0); }

void glyphTheorem(QPainter &p)
{
    const double unit = 2.4;
    // Maps figure units of 2.4 pixels each, with the unit point (2, -1.5) at the box centre; at(0,
    // 0), the right angle, lands on (11.2, 19.6).
    const auto at = [unit](double x, double y) { return QPointF(16 + (x - 2) * unit, 16 + (y + 1.5) * unit); };
    // The square on the leg of 4 lies below it, and the square on the leg of 3 to the left of that
    // leg.
    glyph(p, polygonPath({at(0, 0), at(4, 0), at(4, 4), at(0, 4)}), QColor(70, 130, 220), 1.3);
    glyph(p, polygonPath({at(-3, -3), at(0, -3), at(0, 0), at(-3, 0)}), QColor(226, 84, 66), 1.3);
    // The square on the hypotenuse from (4, 0) to (0, -3) has sides (4, 3) and (3, -4), both 5
    // long. The yellow triangle goes on top of all three squares.
    glyph(p, polygonPath({at(0, -3), at(4, 0), at(7, -4), at(3, -7)}), QColor(84, 176, 80), 1.3);
    glyph(p, polygonPath({at(0, 0), at(4, 0), at(0, -3)}), QColor(255, 206, 60), 1.3);
}

void glyphProof(QPainter &p)
{
    // A sheet with its top right corner folded over, three text lines and a green tick.
    glyph(p, polygonPath({{7, 3}, {20, 3}, {26, 9}, {26, 29}, {7, 29}}), QColor(246, 244, 236), 1.5);
    glyph(p, polygonPath({{20, 3}, {20, 9}, {26, 9}}), QColor(210, 206, 196), 1.2);
    for (int k = 0; k < 3; ++k) {
        QPainterPath line(QPointF(10, 9.5 + k * 4));
        line.lineTo(k == 0 ? 17 : 22.5, 9.5 + k * 4);
        stroke(p, line, QColor(120, 140, 170), 1.4);
    }
    QPainterPath tick(QPointF(11, 21));
    tick.lineTo(15, 25.5);
    tick.lineTo(24, 15);
    glyphLine(p, tick, QColor(70, 186, 70), 3.2);
}

void glyphProgram(QPainter &p)
{
    // Monitor: stand and foot first, then the bezel over them, a blue screen gradient and a small
    // yellow triangle on the screen.
    glyph(p, polygonPath({{13, 23}, {19, 23}, {20.5, 27.5}, {11.5, 27.5}}), QColor(110, 116, 126), 1.3);
    QPainterPath foot;
    foot.addRoundedRect(QRectF(8, 26.5, 16, 3.5), 1.5, 1.5);
    glyph(p, foot, QColor(110, 116, 126), 1.3);
    QPainterPath bezel;
    bezel.addRoundedRect(QRectF(2.5, 4, 27, 19.5), 2.5, 2.5);
    glyph(p, bezel, QColor(78, 84, 94), 1.5);
    QPainterPath screen;
    screen.addRect(QRectF(5.5, 7, 21, 13.5));
    QLinearGradient g(0, 7, 0, 20.5);
    g.setColorAt(0, QColor(140, 200, 255));
    g.setColorAt(1, QColor(46, 110, 196));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawPath(screen);
    glyph(p, polygonPath({{11, 17.5}, {19, 17.5}, {11, 11}}), QColor(255, 212, 70), 1);
}

void glyphStart(QPainter &p)
{
    // A green disc with a white play triangle.
    glyph(p, ellipsePath({16, 16}, 13.5, 13.5), QColor(60, 170, 70), 1.6);
    glyph(p, polygonPath({{12.5, 9}, {23, 16}, {12.5, 23}}), QColor(255, 255, 255), 1.2);
}

void glyphExit(QPainter &p)
{
    // A door frame, the dark opening, the red door leaf with a yellow knob, and an arrow pointing
    // out to the right.
    glyph(p, polygonPath({{5, 3}, {21, 3}, {21, 29}, {5, 29}}), QColor(96, 66, 44), 1.5);
    p.fillRect(QRectF(7, 5, 12, 24), QColor(30, 22, 18));
    glyph(p, polygonPath({{7, 5}, {15, 7.5}, {15, 30}, {7, 28.5}}), QColor(214, 58, 44), 1.4);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 214, 80));
    p.drawEllipse(QPointF(13, 18), 1.3, 1.3);
    QPainterPath shaft(QPointF(17, 16));
    shaft.lineTo(25, 16);
    glyphLine(p, shaft, QColor(214, 58, 44), 3.4);
    glyph(p, polygonPath({{23, 10.5}, {30, 16}, {23, 21.5}}), QColor(214, 58, 44), 1.4);
}

void glyphErase(QPainter &p)
{
    // A line under the eraser marks the rubbed trace. The eraser is drawn turned 40 degrees about
    // (17, 15), with its pink tip left of the blue sleeve.
    QPainterPath trail(QPointF(4, 28));
    trail.lineTo(17, 28);
    stroke(p, trail, QColor(120, 120, 130, 200), 1.6);
    p.save();
    p.translate(17, 15);
    p.rotate(-40);
    QPainterPath rubber;
    rubber.addRoundedRect(QRectF(-13, -6.5, 12, 13), 2, 2);
    glyph(p, rubber, QColor(242, 132, 160), 1.5);
    QPainterPath sleeve;
    sleeve.addRoundedRect(QRectF(-2, -6.5, 15, 13), 2, 2);
    glyph(p, sleeve, QColor(70, 120, 210), 1.5);
    p.restore();
}

void glyphForward(QPainter &p) { glyph(p, arrowRight(), QColor(60, 176, 72)); }

// The back arrow is the forward arrow mirrored, in blue.
void glyphBack(QPainter &p) { glyph(p, flipGlyph().map(arrowRight()), QColor(58, 128, 214)); }

void glyphToStart(QPainter &p)
{
    // A bar followed by two chevrons pointing left, all in the back arrow's blue.
    const QColor blue(58, 128, 214);
    QPainterPath bar;
    bar.addRoundedRect(QRectF(3.5, 6, 4.5, 20), 1.2, 1.2);
    glyph(p, bar, blue);
    glyph(p, polygonPath({{19, 6}, {9, 16}, {19, 26}}), blue);
    glyph(p, polygonPath({{29, 6}, {19, 16}, {29, 26}}), blue);
}

void glyphPause(QPainter &p)
{
    // Two orange bars, each 6 wide and 21 high.
    for (double x : {8.0, 18.5}) {
        QPainterPath bar;
        bar.addRoundedRect(QRectF(x, 5.5, 6, 21), 1.5, 1.5);
        glyph(p, bar, QColor(240, 160, 40));
    }
}

void glyphResume(QPainter &p) { glyph(p, polygonPath({{8.5, 4.5}, {27, 16}, {8.5, 27.5}}), QColor(60, 176, 72)); }

void glyphMenu(QPainter &p)
{
    // A card with three coloured bullets and lines, plus a blue curved arrow at its lower left
    // pointing up.
    QPainterPath card;
    card.addRoundedRect(QRectF(10.5, 3, 19, 21), 2, 2);
    glyph(p, card, QColor(246, 244, 236), 1.4);
    const QColor bullets[] = {QColor(226, 84, 66), QColor(84, 176, 80), QColor(70, 130, 220)};
    for (int k = 0; k < 3; ++k) {
        p.setPen(Qt::NoPen);
        p.setBrush(bullets[k]);
        p.drawRect(QRectF(13, 6.5 + k * 5.5, 3, 3));
        QPainterPath line(QPointF(18, 8 + k * 5.5));
        line.lineTo(26.5, 8 + k * 5.5);
        stroke(p, line, QColor(110, 110, 120), 1.4);
    }
    QPainterPath curve(QPointF(20, 27.5));
    curve.quadTo(8, 29, 6.5, 19);
    glyphLine(p, curve, QColor(58, 128, 214), 3);
    glyph(p, polygonPath({{1.5, 20}, {6.5, 12.5}, {11.5, 20}}), QColor(58, 128, 214), 1.3);
}

// Tiny bust of Pythagoras: toga, white curls and beard, laurel.
void drawTinyPythagoras(QPainter &p)
{
    // Colours close to the large portrait's skin, hair and laurel.
    const QColor skin(226, 176, 136), hair(230, 226, 216), green(104, 160, 58);
    // The body is a curve from the shoulders to the bottom of the box. The tan polygon drawn over
    // its right side is the cloth over the shoulder.
    QPainterPath body(QPointF(3.5, 32));
    body.cubicTo(3.5, 25, 9, 23, 16, 23);
    body.cubicTo(23, 23, 28.5, 25, 28.5, 32);
    body.closeSubpath();
    glyph(p, body, QColor(240, 232, 214), 1.2);
    glyph(p, polygonPath({{19, 23.2}, {27, 26.5}, {28.5, 32}, {12, 32}}), QColor(222, 192, 140), 1.2);
    // Nine curls from 200 to 340 degrees on a circle of radius 8.2; with y pointing down, these
    // angles lie over the top of the head. The face is drawn afterwards over their inner halves.
    for (int k = 0; k < 9; ++k) { // curls around the head
        const double a = qDegreesToRadians(200.0 + k * 17.5);
        glyph(p, ellipsePath({16 + 8.2 * std::cos(a), 13.5 + 8.2 * std::sin(a)}, 2.8, 2.6), hair, 0.9);
    }
    glyph(p, ellipsePath({16, 14}, 6.2, 7), skin, 1.1);
    QPainterPath beard(QPointF(9.6, 14));
    beard.cubicTo(10, 19, 12.5, 24.5, 16, 25.5);
    beard.cubicTo(19.5, 24.5, 22, 19, 22.4, 14);
    beard.cubicTo(20.5, 17.5, 18, 18.5, 16, 18);
    beard.cubicTo(14, 18.5, 11.5, 17.5, 9.6, 14);
    glyph(p, beard, hair, 1);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(40, 28, 20));
    p.drawEllipse(QPointF(13.6, 13), 0.95, 0.95);
    p.drawEllipse(QPointF(18.4, 13), 0.95, 0.95);
    QPainterPath mouth(QPointF(14.6, 19.6));
    mouth.quadTo(16, 20.4, 17.4, 19.6);
    stroke(p, mouth, QColor(150, 80, 60), 0.9);
    // Six laurel leaves from 205 to 335 degrees on a flatter ellipse, over the curls.
    for (int k = 0; k < 6; ++k) { // laurel
        const double a = qDegreesToRadians(205.0 + k * 26);
        glyph(p, ellipsePath({16 + 7 * std::cos(a), 12 + 5.5 * std::sin(a)}, 1.9, 1.3), green, 0.7);
    }
}

void glyphPythagorasDark(QPainter &p)
{
    // Draws the bust into its own 32 x 32 layer and converts it to non-premultiplied ARGB32, so
    // its colours can be replaced while its alpha is kept.
    QImage bust = layer({32, 32}, drawTinyPythagoras).convertToFormat(QImage::Format_ARGB32);
    mapPixels(bust, [](QRgb c) {
        // Grey 0..255 becomes 36..106, with blue raised by 10 and green by 3: a dark blue-grey
        // silhouette that keeps the bust's shading.
        const int v = 36 + qGray(c) * 70 / 255;
        return qRgba(v, v + 3, v + 10, qAlpha(c));
    });
    p.drawImage(0, 0, bust);
}

void glyphPythagorasBright(QPainter &p)
{
    // A yellow glow filling the box and fading out at radius 16, under the bust in full colour.
    QRadialGradient glow(16, 15, 16);
    glow.setColorAt(0, QColor(255, 244, 170, 230));
    glow.setColorAt(0.6, QColor(255, 226, 110, 120));
    glow.setColorAt(1, QColor(255, 220, 100, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(glow);
    p.drawEllipse(QPointF(16, 16), 16, 16);
    drawTinyPythagoras(p);
}

void glyphBookOpen(QPainter &p)
{
    // The cover is wider than the pages and dips in the middle, at the spine.
    QPainterPath cover(QPointF(16, 11));
    cover.quadTo(9, 7, 1.5, 9.5);
    cover.lineTo(1.5, 27);
    cover.quadTo(9, 25, 16, 28.5);
    cover.quadTo(23, 25, 30.5, 27);
    cover.lineTo(30.5, 9.5);
    cover.quadTo(23, 7, 16, 11);
    glyph(p, cover, QColor(58, 110, 190), 1.4);
    // The left page; its mirror forms the right one.
    QPainterPath page(QPointF(16, 9.5));
    page.quadTo(10, 5, 3.5, 7);
    page.lineTo(3.5, 24.5);
    page.quadTo(10, 23, 16, 26.5);
    page.closeSubpath();
    for (const QPainterPath &half : {page, flipGlyph().map(page)}) {
        glyph(p, half, QColor(250, 246, 232), 1.2);
    }
    // Four text lines on each page.
    for (int k = 0; k < 4; ++k) {
        for (int side : {-1, 1}) {
            QPainterPath line(QPointF(16 + side * 3, 13 + k * 3.5));
            line.quadTo(16 + side * 7, 11 + k * 3.5, 16 + side * 10.5, 11.5 + k * 3.5);
            stroke(p, line, QColor(140, 150, 170), 1);
        }
    }
}

void glyphBookClosed(QPainter &p)
{
    // The page block comes first and shows as pale edges right of the cover; three lines mark its
    // leaves.
    glyph(p, polygonPath({{9, 6}, {27, 4}, {27, 26}, {9, 29}}), QColor(246, 240, 220), 1.3);
    for (int k = 1; k < 4; ++k) {
        QPainterPath line(QPointF(23.5 + k, 6 - k * 0.2));
        line.lineTo(23.5 + k, 26.5 - k * 0.3);
        stroke(p, line, QColor(190, 180, 160), 0.7);
    }
    // The red cover over it, then a darker spine strip on its left and a yellow label.
    glyph(p, polygonPath({{5, 5}, {23.5, 3}, {23.5, 25.5}, {5, 28}}), QColor(196, 62, 48), 1.5);
    glyph(p, polygonPath({{5, 5}, {8.5, 4.6}, {8.5, 27.5}, {5, 28}}), QColor(150, 40, 32), 1.2);
    glyph(p, polygonPath({{11.5, 9}, {20.5, 8}, {20.5, 13}, {11.5, 14}}), QColor(240, 196, 70), 1.1);
}

QImage renderGlyph(void (*draw)(QPainter &))
{
    // Converted to non-premultiplied ARGB32 for saving as PNG with alpha.
    return layer({32, 32}, draw).convertToFormat(QImage::Format_ARGB32);
}


// ------------------------------------------------------------ program icon

// The program's icon is the start window's 3-4-5 picture reduced to its shapes: the right
// triangle with the hypotenuse at the bottom, the square on the hypotenuse below it and the
// squares on the legs above, in the program's palette. One geometry gives the PNG of every
// size and the SVG, so they always agree.
const QColor kIconRot(255, 63, 63), kIconBlau(63, 159, 255), kIconGruen(31, 223, 31),
    kIconDreieck(250, 255, 36), kIconKontur(31, 31, 31);

// One filled polygon of the icon with its colour. iconCellLines relies on the corner order of the
// squares.
struct IconShape {
    QPolygonF corners; // for a square: corner, along the side, opposite corner, along the other side
    QColor fill;
    int cells; // a square's side in cells of the 3-4-5 picture; 0 for the triangle
};

struct IconGeometry {
    std::vector<IconShape> shapes; // in drawing order; the triangle last
    double outline; // width of the dark outline in pixels
    bool withCells; // the cell lines only where there is room for them
};

IconGeometry iconGeometry(int size)
{
    // Design units: one cell of the hypotenuse square is 5 x 5; A at the origin, y downwards.
    // The whole figure spans x -12..37 and y -28..25.
    // The hypotenuse square lies on whole pixels, with its outline (a whole number of pixels
    // wide) centred on pixel centres or pixel edges, so that its sides stay sharp at every size.
    const double outline = std::max(1.0, std::round(size / 36.0));
    // The outline grows with the size, rounded to whole pixels, at least 1: 16 px gives 1, 64
    // gives 2, 128 gives 4 and 256 gives 7. The margin is a 32nd of the size, at least half a
    // pixel.
    const double margin = std::max(0.5, size / 32.0);
    // The figure is 53 units tall and 49 wide, so the height sets the scale. Rounding 25 * s to a
    // whole number makes the 25-unit hypotenuse square a whole number of pixels: at 256 px, (256 -
    // 16 - 7) / 53 ≈ 4.396, so 25 * s ≈ 109.9 rounds to 110 and s = 4.4.
    const double s = std::round(25 * (size - 2 * margin - outline) / 53.0) / 25;
    // For example, a 7-pixel outline centred on x + 0.5 covers exactly pixels x - 3 to x + 3.
    const double grid = int(outline) % 2 ? 0.5 : 0.0;
    // The figure's middle, 12.5 units right of and 1.5 units above A, is put at the picture's
    // centre and then snapped down to the grid; at 256 px A lands on (73.5, 134.5).
    const QPointF a(std::floor(size / 2.0 - 12.5 * s) + grid, std::floor(size / 2.0 + 1.5 * s) + grid);
    const auto at = [a, s](double x, double y) { return a + QPointF(x, y) * s; };
    IconGeometry g;
    g.outline = outline;
    // Cell lines are drawn only from 64 px up.
    g.withCells = size >= 64;
    // The 5-cell hypotenuse square hangs below A–B. The green square stands on the 20-unit leg
    // from A to the right-angle corner (16, -12) and has 4 cells; the blue one stands on the
    // 15-unit leg from B and has 3. The triangle comes last, so it is drawn over the squares.
    g.shapes = {
        {QPolygonF({at(0, 0), at(25, 0), at(25, 25), at(0, 25)}), kIconRot, 5},
        {QPolygonF({at(0, 0), at(16, -12), at(4, -28), at(-12, -16)}), kIconGruen, 4},
        {QPolygonF({at(25, 0), at(37, -9), at(28, -21), at(16, -12)}), kIconBlau, 3},
        {QPolygonF({at(0, 0), at(25, 0), at(16, -12)}), kIconDreieck, 0},
    };
    return g;
}

// The inner lines of a square's cells, as pairs of end points.
std::vector<std::pair<QPointF, QPointF>> iconCellLines(const IconShape &sq)
{
    std::vector<std::pair<QPointF, QPointF>> lines;
    // o is the first corner, and u and v are the two sides leaving it. k runs over the inner
    // divisions, so n cells give n - 1 lines in each direction: 8 lines for the 5-cell square and
    // none for the triangle with 0 cells.
    const QPointF o = sq.corners[0], u = sq.corners[1] - o, v = sq.corners[3] - o;
    for (int k = 1; k < sq.cells; ++k) {
        const double t = double(k) / sq.cells;
        lines.push_back({o + u * t, o + u * t + v});
        lines.push_back({o + v * t, o + v * t + u});
    }
    return lines;
}

// The glyphs' shading: light at the top, a little darker at the bottom.
QColor iconTop(const QColor &c) { return c.lighter(135); }
QColor iconBottom(const QColor &c) { return c.darker(108); }
// Cell lines are the fill darkened by 1.5 at alpha 150, 0.4 of the outline wide; that is 2.8 at
// 256 px.
QColor iconCellColour(const QColor &c) { return withAlpha(c.darker(150), 150); }
double iconCellWidth(const IconGeometry &g) { return g.outline * 0.4; }

QImage renderIcon(int size)
{
    const IconGeometry g = iconGeometry(size);
    // Each shape is filled with a vertical gradient over its bounding box; from 64 px up its cell
    // lines follow at once, before the next shape is filled.
    return layer({size, size}, [&g](QPainter &p) {
        for (const IconShape &sh : g.shapes) {
            const QRectF r = sh.corners.boundingRect();
            QLinearGradient grad(0, r.top(), 0, r.bottom());
            grad.setColorAt(0, iconTop(sh.fill));
            grad.setColorAt(1, iconBottom(sh.fill));
            p.setPen(Qt::NoPen);
            p.setBrush(grad);
            p.drawPolygon(sh.corners);
            if (g.withCells) {
                // Flat caps end each cell line exactly on the square's sides.
                p.setPen(QPen(iconCellColour(sh.fill), iconCellWidth(g), Qt::SolidLine, Qt::FlatCap));
                for (const auto &[from, to] : iconCellLines(sh))
                    p.drawLine(from, to);
            }
        }
        // Outlines last, so that shared sides look the same everywhere.
        p.setPen(roundPen(kIconKontur, g.outline));
        p.setBrush(Qt::NoBrush);
        for (const IconShape &sh : g.shapes)
            p.drawPolygon(sh.corners);
    }).convertToFormat(QImage::Format_ARGB32);
}

// Two decimal places for every SVG coordinate and width.
QString svgNumber(double x) { return QString::number(x, 'f', 2); }

// Points as "x,y" pairs separated by spaces, the form of an SVG points attribute.
QString svgPoints(const QPolygonF &poly)
{
    QStringList pts;
    for (const QPointF &pt : poly)
        pts << svgNumber(pt.x()) + ',' + svgNumber(pt.y());
    return pts.join(' ');
}

// The same picture as the 256 px PNG, as SVG.
QString iconSvg()
{
    // The SVG uses the 256 px geometry, so its coordinates are pixel positions of that PNG.
    const int size = 256;
    const IconGeometry g = iconGeometry(size);
    QString svg = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                                 "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"%1\" height=\"%1\" "
                                 "viewBox=\"0 0 %1 %1\">\n  <defs>\n")
                      .arg(size);
    // One gradient per shape, f0 to f3 in drawing order. With x1..y2 from 0 to 1 in SVG's default
    // bounding-box units, each gradient runs top to bottom over its own shape, as in the PNG.
    for (size_t i = 0; i < g.shapes.size(); ++i) {
        const QColor c = g.shapes[i].fill;
        svg += QStringLiteral("    <linearGradient id=\"f%1\" x1=\"0\" y1=\"0\" x2=\"0\" y2=\"1\">"
                              "<stop offset=\"0\" stop-color=\"%2\"/><stop offset=\"1\" stop-color=\"%3\"/>"
                              "</linearGradient>\n")
                   .arg(i)
                   .arg(iconTop(c).name(), iconBottom(c).name());
    }
    svg += QStringLiteral("  </defs>\n");
    for (size_t i = 0; i < g.shapes.size(); ++i) {
        const IconShape &sh = g.shapes[i];
        // Each polygon refers to its gradient by its index.
        svg += QStringLiteral("  <polygon points=\"%1\" fill=\"url(#f%2)\"/>\n").arg(svgPoints(sh.corners)).arg(i);
        // cells > 1 leaves out the triangle and any one-cell square, which have no inner lines.
        if (g.withCells && sh.cells > 1) {
            const QColor c = iconCellColour(sh.fill);
            QString d;
            for (const auto &[from, to] : iconCellLines(sh))
                d += QStringLiteral("M%1 %2L%3 %4")
                         .arg(svgNumber(from.x()), svgNumber(from.y()), svgNumber(to.x()), svgNumber(to.y()));
            // The cell colour is written without alpha, plus a separate stroke-opacity; 150 / 255
            // gives 0.59.
            svg += QStringLiteral("  <path d=\"%1\" fill=\"none\" stroke=\"%2\" stroke-opacity=\"%3\" "
                                  "stroke-width=\"%4\"/>\n")
                       .arg(d, QColor(c.rgb()).name(), svgNumber(c.alphaF()), svgNumber(iconCellWidth(g)));
        }
    }
    // All outlines go last, in one group, as in renderIcon; round joins match roundPen.
    svg += QStringLiteral("  <g fill=\"none\" stroke=\"%1\" stroke-width=\"%2\" stroke-linejoin=\"round\">\n")
               .arg(kIconKontur.name(), svgNumber(g.outline));
    for (const IconShape &sh : g.shapes)
        svg += QStringLiteral("    <polygon points=\"%1\"/>\n").arg(svgPoints(sh.corners));
    svg += QStringLiteral("  </g>\n</svg>\n");
    return svg;
}

} // namespace

int main(int argc, char *argv[])
{
    // The offscreen platform lets the program run without a display. It has to be set before
    // QGuiApplication is created.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    // Exactly one argument, the output directory; otherwise the program exits with code 2.
    if (args.size() != 2) {
        std::fprintf(stderr, "usage: pythagoras-bilder OUTDIR\n");
        return 2;
    }
    QDir out(args[1]);
    // mkpath(".") creates the output directory along with any missing parents, and also succeeds
    // when it already exists.
    if (!out.mkpath(".")) {
        std::fprintf(stderr, "cannot create %s\n", qPrintable(args[1]));
        return 1;
    }

    bool ok = true;
    // Names ending in .jpg are written as JPEG at quality 90, all others as PNG with default
    // compression. A failed write is reported and recorded in ok, and the remaining files are
    // still written.
    const auto save = [&](const QImage &img, const QString &name) {
        const bool jpeg = name.endsWith(".jpg");
        if (!img.save(out.filePath(name), jpeg ? "JPG" : "PNG", jpeg ? 90 : -1)) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(out.filePath(name)));
            ok = false;
        }
    };

    // Pythagoras at the full design size and at 160 x 206; the other portraits at 268 x 326,
    // exactly half the design size.
    save(renderPortrait(pythagoras(), {536, 652}), "pythagoras.jpg");
    save(renderPortrait(pythagoras(), {160, 206}), "pythagoras_klein.jpg");
    for (const PortraitFile &f : portraits())
        save(renderPortrait(f.who, {268, 326}), f.name);
    save(drawBlackboardScene({536, 652}), "foto_gross.jpg");
    save(drawCathedralSculpture({338, 481}), "chartres.jpg");

    // Both flags at 62 x 48, each also saved in its grey variant.
    const QImage german = germanFlag({62, 48}), british = unionFlag({62, 48});
    save(german, "flagge_deutsch.png");
    save(british, "flagge_englisch.png");
    save(greyedOut(german), "flagge_deutsch_grau.png");
    save(greyedOut(british), "flagge_englisch_grau.png");

    // Output name and drawing function of each 32 x 32 glyph.
    const std::pair<const char *, void (*)(QPainter &)> glyphs[] = {
        {"glyph_info_satz.png", glyphTheorem},
        {"glyph_info_beweis.png", glyphProof},
        {"glyph_info_programm.png", glyphProgram},
        {"glyph_start.png", glyphStart},
        {"glyph_ende.png", glyphExit},
        {"glyph_loeschen.png", glyphErase},
        {"glyph_weiter.png", glyphForward},
        {"glyph_zurueck.png", glyphBack},
        {"glyph_beginn.png", glyphToStart},
        {"glyph_pause.png", glyphPause},
        {"glyph_fortsetzen.png", glyphResume},
        {"glyph_auswahl.png", glyphMenu},
        {"glyph_pythagoras_dunkel.png", glyphPythagorasDark},
        {"glyph_pythagoras_hell.png", glyphPythagorasBright},
        {"glyph_buch_offen.png", glyphBookOpen},
        {"glyph_buch_zu.png", glyphBookClosed},
    };
    for (const auto &[name, draw] : glyphs)
        save(renderGlyph(draw), name);

    // The program's icon in the freedesktop icon theme layout, under the application id.
    const QString appId = QStringLiteral("de.pythagoras.Beweise");
    // One PNG per size, in icons/hicolor/NxN/apps, named after the application id. If a directory
    // cannot be created, the program stops at once with code 1.
    for (int size : {16, 24, 32, 48, 64, 128, 256}) {
        const QString dir = QStringLiteral("icons/hicolor/%1x%1/apps").arg(size);
        if (!out.mkpath(dir)) {
            std::fprintf(stderr, "cannot create %s\n", qPrintable(out.filePath(dir)));
            return 1;
        }
        save(renderIcon(size), dir + '/' + appId + ".png");
    }
    const QString svgDir = QStringLiteral("icons/hicolor/scalable/apps");
    QFile svg(out.filePath(svgDir + '/' + appId + ".svg"));
    // The conditions are checked in order, so the file is opened only once its directory exists.
    // Any failure reports the file name and makes the exit code 1; the QFile closes when it goes
    // out of scope.
    if (!out.mkpath(svgDir) || !svg.open(QIODevice::WriteOnly) || svg.write(iconSvg().toUtf8()) < 0) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(svg.fileName()));
        ok = false;
    }

    // 0 only if every file was written.
    return ok ? 0 : 1;
}

#include "player/Tafeln.h"

#include "base/UnitPythDaten.h"
#include "platform/Steuerelemente.h"
#include "player/Geschichte.h"
#include "player/TextTafel.h"

#include <QAbstractButton>
#include <QEvent>
#include <QFontMetrics>
#include <QImage>
#include <QMouseEvent>
#include <QScrollBar>

#include <algorithm>
#include <cstring>
#include <limits>

// ---------------------------------------------------------------- TBelegung

TBelegung::TBelegung(int b, int h) : breite(qMax(0, b)), hoehe(qMax(0, h)), feld(size_t(breite) * size_t(hoehe), 0)
{
}

namespace {

// Calls f(von, bis) for every run of pixels of the value wert (0 or 1) in a row of n pixels,
// [von, bis) from the row's start.
template <class F>
void Laeufe(const std::uint8_t *zeile, int n, std::uint8_t wert, F f)
{
    const std::uint8_t *ende = zeile + n;
    for (const std::uint8_t *p = zeile; p < ende;) {
        const auto *anfang = static_cast<const std::uint8_t *>(std::memchr(p, wert, size_t(ende - p)));
        if (!anfang)
            return;
        const auto *danach = static_cast<const std::uint8_t *>(std::memchr(anfang, wert ^ 1, size_t(ende - anfang)));
        if (!danach)
            danach = ende;
        f(int(anfang - zeile), int(danach - zeile));
        p = danach;
    }
}

} // namespace

TBelegung TBelegung::AusBild(const QImage &quelle, int b, int h, QRgb hintergrund)
{
    TBelegung e(b, h);
    if (quelle.isNull() || b <= 0 || h <= 0)
        return e;
    const QImage bild = quelle.depth() == 32 ? quelle : quelle.convertToFormat(QImage::Format_RGB32);
    const int f = qMax(1, bild.width() / b);
    const int bw = qMin(b, bild.width() / f), bh = qMin(h, bild.height() / f);
    const QRgb hg = hintergrund & 0xFFFFFF;
    if (f == 1) {
        for (int y = 0; y < bh; ++y) {
            const auto *zeile = reinterpret_cast<const QRgb *>(bild.constScanLine(y));
            std::uint8_t *ziel = &e.feld[size_t(y) * size_t(b)];
            for (int x = 0; x < bw; ++x)
                ziel[x] = (zeile[x] & 0xFFFFFF) != hg;
        }
        return e;
    }
    for (int fy = 0; fy < bh * f; ++fy) {
        const auto *zeile = reinterpret_cast<const QRgb *>(bild.constScanLine(fy));
        std::uint8_t *ziel = &e.feld[size_t(fy / f) * size_t(b)];
        for (int x = 0; x < bw; ++x)
            for (int k = 0; k < f; ++k)
                ziel[x] |= (zeile[x * f + k] & 0xFFFFFF) != hg;
    }
    return e;
}

void TBelegung::Setzen(const QRect &r)
{
    const QRect k = r & QRect(0, 0, breite, hoehe);
    for (int y = k.top(); y <= k.bottom(); ++y)
        std::fill_n(&feld[size_t(y) * size_t(breite) + size_t(k.left())], k.width(), std::uint8_t(1));
}

int TBelegung::Anzahl(const QRect &r) const
{
    const QRect k = r & QRect(0, 0, breite, hoehe);
    int n = 0;
    for (int y = k.top(); y <= k.bottom(); ++y) {
        const std::uint8_t *z = &feld[size_t(y) * size_t(breite)];
        for (int x = k.left(); x <= k.right(); ++x)
            n += z[x];
    }
    return n;
}

QRect TBelegung::Umriss() const
{
    // Row by row: the first and last taken pixel of a row are looked up, not every pixel tested.
    int x0 = breite, y0 = hoehe, x1 = -1, y1 = -1;
    for (int y = 0; y < hoehe; ++y) {
        const std::uint8_t *z = Zeile(y);
        const auto *erstes = static_cast<const std::uint8_t *>(std::memchr(z, 1, size_t(breite)));
        if (!erstes)
            continue;
        const auto *letztes = static_cast<const std::uint8_t *>(memrchr(z, 1, size_t(breite)));
        x0 = qMin(x0, int(erstes - z));
        x1 = qMax(x1, int(letztes - z));
        y0 = qMin(y0, y);
        y1 = y;
    }
    return x1 < 0 ? QRect() : QRect(QPoint(x0, y0), QPoint(x1, y1));
}

TBelegung TBelegung::Erweitert(int a) const
{
    // A pixel is taken where a taken pixel lies within a in both directions (a square around it):
    // grown along the rows, then along the columns.
    TBelegung zeilen(breite, hoehe), e(breite, hoehe);
    if (breite <= 0 || hoehe <= 0)
        return e;
    a = qMax(0, a);
    // Along the rows: every run of taken pixels, a wider on both sides.
    for (int y = 0; y < hoehe; ++y) {
        std::uint8_t *ziel = &zeilen.feld[size_t(y) * size_t(breite)];
        Laeufe(Zeile(y), breite, 1, [&](int von, int bis) {
            von = qMax(0, von - a);
            bis = qMin(breite, bis + a);
            std::memset(ziel + von, 1, size_t(bis - von));
        });
    }
    // Along the columns, eight pixels at a time: row y takes the union of the rows y - a .. y + a.
    // The rows fall into blocks of 2a + 1; within each block vor[y] is the union from the block's
    // first row to y and nach[y] the union from y to its last row (or the last row of all). A
    // window of 2a + 1 rows is then one nach and one vor, or a single one at the edges.
    const int s = 2 * a + 1;
    const size_t zeile = size_t(breite);
    const size_t woerter = zeile / 8, rest = zeile % 8;
    std::vector<std::uint8_t> vor(zeile * size_t(hoehe)), nach(zeile * size_t(hoehe));
    auto vereinigen = [&](std::uint8_t *ziel, const std::uint8_t *p, const std::uint8_t *q) {
        for (size_t i = 0; i < woerter; ++i) {
            std::uint64_t u, v;
            std::memcpy(&u, p + 8 * i, 8);
            std::memcpy(&v, q + 8 * i, 8);
            u |= v;
            std::memcpy(ziel + 8 * i, &u, 8);
        }
        for (size_t i = 8 * woerter; i < 8 * woerter + rest; ++i)
            ziel[i] = p[i] | q[i];
    };
    const std::uint8_t *quelle = zeilen.feld.data();
    for (int block = 0; block < hoehe; block += s) {
        const int letzte = qMin(hoehe, block + s) - 1;
        std::memcpy(&vor[size_t(block) * zeile], quelle + size_t(block) * zeile, zeile);
        for (int y = block + 1; y <= letzte; ++y)
            vereinigen(&vor[size_t(y) * zeile], &vor[size_t(y - 1) * zeile], quelle + size_t(y) * zeile);
        std::memcpy(&nach[size_t(letzte) * zeile], quelle + size_t(letzte) * zeile, zeile);
        for (int y = letzte - 1; y >= block; --y)
            vereinigen(&nach[size_t(y) * zeile], &nach[size_t(y + 1) * zeile], quelle + size_t(y) * zeile);
    }
    for (int y = 0; y < hoehe; ++y) {
        const int von = qMax(0, y - a), bis = qMin(hoehe - 1, y + a);
        std::uint8_t *ziel = &e.feld[size_t(y) * zeile];
        if (von / s != bis / s)
            vereinigen(ziel, &nach[size_t(von) * zeile], &vor[size_t(bis) * zeile]);
        else if (von % s == 0)
            std::memcpy(ziel, &vor[size_t(bis) * zeile], zeile);
        else
            std::memcpy(ziel, &nach[size_t(von) * zeile], zeile);
    }
    return e;
}

// ---------------------------------------------------------------- FreierPlatz

namespace {

// Where a rectangle lies beside the drawing: 0 right of it, 1 below, 2 left, 3 above, 4 in a gap.
int Seite(const QRect &r, const QRect &umriss)
{
    if (umriss.isNull())
        return 0;
    if (r.left() > umriss.right())
        return 0;
    if (r.top() > umriss.bottom())
        return 1;
    if (r.right() < umriss.left())
        return 2;
    if (r.bottom() < umriss.top())
        return 3;
    return 4;
}

} // namespace

QRect FreierPlatz(const TBelegung &belegt, const QRect &umriss, const TTafelBedarf &bedarf)
{
    const int W = belegt.Breite(), H = belegt.Hoehe();
    const int w = bedarf.Wunsch.width(), hMax = bedarf.Wunsch.height();
    const int hMin = bedarf.MinHoehe > 0 ? qMin(bedarf.MinHoehe, hMax) : hMax;
    if (w <= 0 || hMin <= 0 || w > W || hMin > H)
        return {};
    // From the bottom row up: lauf[x] is the number of free rows from row y down in which the
    // w pixels from x are all free, so (x, y) takes a rectangle up to lauf[x] high.
    std::vector<int> lauf(size_t(W - w + 1), 0);
    struct {
        int h = -1, seite = 5;
        qint64 abstand = std::numeric_limits<qint64>::max();
        QRect r;
    } bester;
    const QPoint ziel = bedarf.Wunsch.topLeft();
    // The places (x, y) worth a look: a rectangle from there at least hMin high, and no lower
    // than the best so far.
    auto ansehen = [&](int x, int y) {
        const int h = qMin(lauf[size_t(x)], hMax);
        if (h < hMin || h < bester.h)
            return;
        const QRect r(x, y, w, h);
        const int seite = Seite(r, umriss);
        const qint64 dx = x - ziel.x(), dy = y - ziel.y();
        const qint64 abstand = dx * dx + dy * dy;
        if (h > bester.h || seite < bester.seite || (seite == bester.seite && abstand < bester.abstand)) {
            bester.h = h;
            bester.seite = seite;
            bester.abstand = abstand;
            bester.r = r;
        }
    };
    for (int y = H - 1; y >= 0; --y) {
        // The free stretches of the row between its taken pixels: from x in [anfang, ende - w]
        // the w pixels are free; everywhere else lauf goes back to 0.
        int geloescht = 0; // lauf[0 .. geloescht) is done for this row
        Laeufe(belegt.Zeile(y), W, 0, [&](int anfang, int belegtAb) {
            const int letztes = belegtAb - w; // windows from anfang .. letztes
            if (letztes < anfang)
                return;
            std::fill(lauf.begin() + geloescht, lauf.begin() + anfang, 0);
            int hoechster = 0;
            for (int x = anfang; x <= letztes; ++x)
                hoechster = qMax(hoechster, ++lauf[size_t(x)]);
            geloescht = letztes + 1;
            if (qMin(hoechster, hMax) < qMax(hMin, bester.h))
                return;
            for (int x = anfang; x <= letztes; ++x)
                ansehen(x, y);
        });
        std::fill(lauf.begin() + geloescht, lauf.end(), 0);
    }
    return bester.r;
}

// ---------------------------------------------------------------- the sizes of text panels

bool TTafeln::IstTextPanel(QWidget *panel)
{
    return qobject_cast<TGeschichtsPanel *>(panel) || qobject_cast<TTextTafel *>(panel);
}

bool TTafeln::IstGeschichte(QWidget *panel)
{
    if (auto *t = qobject_cast<TTextTafel *>(panel))
        return t->Art == TTextTafel::TArt::Geschichte;
    return qobject_cast<TGeschichtsPanel *>(panel);
}

int TTafeln::TextHoehe(QWidget *panel, int breite)
{
    if (auto *g = qobject_cast<TGeschichtsPanel *>(panel))
        return g->TextHoehe(breite);
    if (auto *t = qobject_cast<TTextTafel *>(panel))
        return t->TextHoehe(breite);
    return panel->height();
}

int TTafeln::MindestHoehe(QWidget *panel, int breite)
{
    if (auto *g = qobject_cast<TGeschichtsPanel *>(panel))
        return g->MindestHoehe(breite);
    if (auto *t = qobject_cast<TTextTafel *>(panel))
        return t->MindestHoehe(breite);
    return panel->height();
}

int TTafeln::MindestBreite(QWidget *panel, int wunschBreite)
{
    if (auto *g = qobject_cast<TGeschichtsPanel *>(panel))
        return qMax(wunschBreite * 3 / 8, g->MindestBreite());
    if (auto *t = qobject_cast<TTextTafel *>(panel)) {
        // A remark never becomes wider than the window wants it; a history panel does.
        const int b = qMax(wunschBreite * 3 / 8, t->MindestBreite());
        return t->Art == TTextTafel::TArt::Geschichte ? b : qMin(b, wunschBreite);
    }
    return wunschBreite;
}

// ---------------------------------------------------------------- TTafeln

TTafeln::TTafeln(QWidget *f, TBild *b, std::vector<QWidget *> e, QWidget *v)
    : QObject(f), fenster(f), bild(b), eigene(std::move(e)), vorrang(v)
{
}

void TTafeln::Aufnehmen()
{
    for (QObject *o : fenster->children()) {
        auto *p = qobject_cast<TPanel *>(o);
        if (!p || std::find(eigene.begin(), eigene.end(), p) != eigene.end() || eintrag(p))
            continue;
        if (p->findChild<QAbstractButton *>())
            continue;
        // A text panel's inside fits the place the window gave it, also while it is hidden.
        if (auto *g = qobject_cast<TGeschichtsPanel *>(p))
            g->Aufteilen(g->Aufteilung);
        else if (auto *t = qobject_cast<TTextTafel *>(p))
            t->Aufteilen();
        TEintrag e;
        e.Panel = p;
        e.Wunsch = p->geometry();
        eintraege.push_back(e);
        p->installEventFilter(this);
        for (QWidget *k : p->findChildren<QWidget *>())
            k->installEventFilter(this);
    }
}

TTafeln::TEintrag *TTafeln::eintrag(const QObject *o)
{
    for (TEintrag &e : eintraege)
        if (e.Panel == o)
            return &e;
    return nullptr;
}

QWidget *TTafeln::panelVon(QObject *o) const
{
    for (auto *w = qobject_cast<QWidget *>(o); w; w = w->parentWidget())
        for (const TEintrag &e : eintraege)
            if (e.Panel == w)
                return w;
    return nullptr;
}

QRect TTafeln::Wunsch(const QWidget *panel) const
{
    for (const TEintrag &e : eintraege)
        if (e.Panel == panel)
            return e.Wunsch;
    return panel->geometry();
}

bool TTafeln::gezeichnetLesbar() const
{
    return bild->HatCanvas() && bild->Canvas().Belegt();
}

QImage TTafeln::bildFuerBelegung() const
{
    // The picture as the surface shows it on an ordinary screen: the fine image averaged down to
    // its pixels, a quarter of the fine image at fineness 2, which is averaged for the repaint
    // anyway. A pixel whose average is the background is background in the fine image too (the
    // canvas draws without anti-aliasing, in colours far from the background). At fineness 1 and
    // on a HiDPI screen, which shows the fine image itself, the canvas image.
    TCanvas &c = bild->Canvas();
    if (bild->Gemittelt())
        return bild->Anzeige();
    return c.Bild();
}

TBelegung TTafeln::gezeichnet() const
{
    TCanvas &c = bild->Canvas();
    return TBelegung::AusBild(bildFuerBelegung(), c.Breite(), c.Hoehe(), QFarbe(FarbeAus(FarbeHintergrund)).rgb());
}

bool TTafeln::UeberZeichnung(const QWidget *panel) const
{
    if (!gezeichnetLesbar())
        return false;
    const QRect r = panel->geometry().translated(-bild->pos());
    TCanvas &c = bild->Canvas();
    const QRect k = r & QRect(0, 0, c.Breite(), c.Hoehe());
    if (k.isEmpty())
        return false;
    // Only the part under the panel is read, from the same picture as the placement.
    const QImage b = bildFuerBelegung();
    const int f = qMax(1, b.width() / qMax(1, c.Breite()));
    const QImage teil = b.copy(k.x() * f, k.y() * f, k.width() * f, k.height() * f);
    return TBelegung::AusBild(teil, k.width(), k.height(), QFarbe(FarbeAus(FarbeHintergrund)).rgb()).Anzahl(QRect(0, 0, k.width(), k.height())) > 0;
}

void TTafeln::Anwenden()
{
    if (amWerk || !fenster->isVisible())
        return;
    amWerk = true;
    Aufnehmen();
    // Only what lies over the drawing surface needs the picture.
    const QRect flaeche = bild->geometry();
    bool noetig = false;
    for (const TEintrag &e : eintraege)
        noetig |= e.Panel && e.Panel->isVisible() && (e.Panel->geometry().intersects(flaeche) || e.Wunsch.intersects(flaeche));
    if (noetig && gezeichnetLesbar()) {
        const TBelegung gezeichnetes = gezeichnet();
        const QRect umriss = gezeichnetes.Umriss();
        TBelegung belegt = gezeichnetes;
        // The frame's other controls over the surface (the date) are in the way as well.
        for (QObject *o : fenster->children()) {
            auto *w = qobject_cast<QWidget *>(o);
            if (w && w != bild && w->isVisible() && !eintrag(w))
                belegt.Setzen(w->geometry().translated(-bild->pos()));
        }
        // The formula panel first, then the others in the order in which they were shown.
        for (TEintrag &e : eintraege)
            if (e.Panel == vorrang && e.Panel->isVisible())
                platzieren(e, belegt, umriss);
        for (TEintrag &e : eintraege)
            if (e.Panel && e.Panel != vorrang && e.Panel->isVisible())
                platzieren(e, belegt, umriss);
    }
    amWerk = false;
}

void TTafeln::wunschLesen(TEintrag &e) const
{
    // What the window changed since the last placement is its new wish; a coordinate that still
    // holds the value placed here is one the window kept.
    const QRect g = e.Panel->geometry();
    if (!e.HatGesetzt) {
        e.Wunsch = g;
        return;
    }
    if (g.x() != e.Gesetzt.x())
        e.Wunsch.moveLeft(g.x());
    if (g.y() != e.Gesetzt.y())
        e.Wunsch.moveTop(g.y());
    if (g.width() != e.Gesetzt.width())
        e.Wunsch.setWidth(g.width());
    if (g.height() != e.Gesetzt.height())
        e.Wunsch.setHeight(g.height());
}

QRect TTafeln::amPlatz(const TEintrag &e) const
{
    // A text panel is never narrower than it stays readable (within the surface; one that would
    // then run off the surface's right edge moves left) and takes the height of its text, at most
    // the space from its anchored edge (the top, or the bottom for a panel that begins in the
    // lower half) to the other edge of the surface, but never less than its readable height. In
    // surface coordinates.
    QWidget *p = e.Panel;
    QRect wunsch = e.Wunsch.translated(-bild->pos());
    if (!IstTextPanel(p))
        return wunsch;
    const int W = bild->width(), H = bild->height();
    const int breite = qMin(qMax(wunsch.width(), MindestBreite(p, wunsch.width())), W);
    if (breite != wunsch.width()) {
        wunsch.setWidth(breite);
        if (wunsch.right() >= W)
            wunsch.moveRight(W - 1);
        if (wunsch.left() < 0)
            wunsch.moveLeft(0);
    }
    const bool unten = wunsch.top() >= H / 2;
    const int raum = unten ? wunsch.bottom() + 1 : H - wunsch.top();
    const int h = qMax(MindestHoehe(p, breite), qMin(TextHoehe(p, breite), raum));
    QRect r = unten ? QRect(wunsch.left(), wunsch.bottom() + 1 - h, breite, h) : QRect(wunsch.left(), wunsch.top(), breite, h);
    // A readable height that the space from the anchored edge does not hold reaches over the
    // other edge no further than the surface allows.
    if (r.bottom() >= H)
        r.moveBottom(H - 1);
    if (r.top() < 0)
        r.moveTop(0);
    return r;
}

int TTafeln::HoeheAmPlatz(QWidget *panel)
{
    Aufnehmen();
    TEintrag *e = eintrag(panel);
    if (!e)
        return panel->height();
    wunschLesen(*e);
    return amPlatz(*e).height();
}

void TTafeln::platzieren(TEintrag &e, TBelegung &belegt, const QRect &umriss)
{
    QWidget *p = e.Panel;
    wunschLesen(e);
    const QPoint ursprung = bild->pos();
    const QRect wunsch = e.Wunsch.translated(-ursprung);
    const int H = belegt.Hoehe();
    const bool text = IstTextPanel(p);
    const QRect amPlatz = this->amPlatz(e);
    // The text's height at each width tried, laid out once.
    std::vector<std::pair<int, int>> hoehen;
    auto textHoehe = [&](int breite) {
        for (const auto &[b, h] : hoehen)
            if (b == breite)
                return h;
        hoehen.emplace_back(breite, TextHoehe(p, breite));
        return hoehen.back().second;
    };

    QRect ziel = amPlatz;
    e.Vorn = false;
    if (belegt.Anzahl(amPlatz) > 0) {
        // A text panel may also become narrower (down to MindestBreite) and then taller; the
        // whole text in a wide panel comes first, a scrolling text last.
        const int voll = amPlatz.width();
        std::vector<int> breiten = {voll};
        if (text) {
            const int schmal = MindestBreite(p, wunsch.width());
            for (int teil : {6, 4})
                if (voll * teil / 8 > schmal)
                    breiten.push_back(voll * teil / 8);
            if (schmal < voll)
                breiten.push_back(schmal);
        }
        const TBelegung mitAbstand = belegt.Erweitert(Abstand);
        // With a gap to the drawing where there is room for one, else without. The widest place
        // that shows the whole text; where there is none, the one that shows the largest part.
        QRect frei;
        for (const TBelegung *b : {&mitAbstand, static_cast<const TBelegung *>(&belegt)}) {
            double teil = 0;
            for (const int breite : breiten) {
                TTafelBedarf bedarf;
                const int h = text ? qMin(textHoehe(breite), H) : amPlatz.height();
                bedarf.Wunsch = QRect(amPlatz.topLeft(), QSize(breite, h));
                bedarf.MinHoehe = text ? MindestHoehe(p, breite) : 0;
                const QRect r = FreierPlatz(*b, umriss, bedarf);
                if (r.isNull())
                    continue;
                const double t = double(r.height()) / (text ? textHoehe(breite) : h);
                if (r.height() == h) {
                    frei = r;
                    break;
                }
                if (t > teil) {
                    teil = t;
                    frei = r;
                }
            }
            if (!frei.isNull())
                break;
        }
        if (!frei.isNull())
            ziel = frei;
        else if (IstGeschichte(p)) {
            // A history panel that lies over the working at its place is in front, so that it
            // can be read until a click hides it.
            e.Vorn = true;
            nachVorn();
        }
    }
    ziel.translate(ursprung);
    groesseSetzen(p, ziel);
    e.Gesetzt = p->geometry();
    e.HatGesetzt = true;
    belegt.Setzen(e.Gesetzt.translated(-ursprung));
}

void TTafeln::groesseSetzen(QWidget *panel, const QRect &r)
{
    if (panel->geometry() == r)
        return;
    if (auto *g = qobject_cast<TGeschichtsPanel *>(panel)) {
        g->Platzieren(r.x(), r.y(), r.width(), r.height());
        return;
    }
    if (auto *t = qobject_cast<TTextTafel *>(panel)) {
        t->Platzieren(r);
        return;
    }
    panel->setGeometry(r);
}

void TTafeln::nachVorn()
{
    if (imNachVorn)
        return;
    imNachVorn = true;
    for (TEintrag &e : eintraege)
        if (e.Panel && e.Vorn && e.Panel->isVisible())
            e.Panel->raise();
    imNachVorn = false;
}

bool TTafeln::eventFilter(QObject *o, QEvent *e)
{
    switch (e->type()) {
    case QEvent::ZOrderChange:
        // Another panel raised after the placement (the step engine raises what it shows) stays
        // behind a history panel that lies over the working.
        if (eintrag(o))
            nachVorn();
        break;
    case QEvent::Show:
    case QEvent::Hide:
        if (TEintrag *t = eintrag(o)) {
            if (e->type() == QEvent::Show) {
                // Shown last, placed last: the panels shown before it keep their places.
                const TEintrag kopie = *t;
                eintraege.erase(eintraege.begin() + (t - eintraege.data()));
                eintraege.push_back(kopie);
            } else if (t->HatGesetzt && t->Panel->geometry() == t->Gesetzt) {
                // A hidden panel is back where the window put it: a window that measures it
                // (to fit its figure beside it) finds its own place, whatever the last step drew.
                amWerk = true;
                groesseSetzen(t->Panel, t->Wunsch);
                amWerk = false;
                t->HatGesetzt = false;
            }
            Anwenden();
        }
        break;
    case QEvent::MouseButtonPress:
        druckPunkt = static_cast<QMouseEvent *>(e)->globalPosition().toPoint();
        break;
    case QEvent::MouseButtonRelease: {
        // A click (not a drag, not on a scroll bar) on a panel over the drawing hides it.
        auto *m = static_cast<QMouseEvent *>(e);
        if (m->button() != Qt::LeftButton || (m->globalPosition().toPoint() - druckPunkt).manhattanLength() > 4)
            break;
        if (qobject_cast<QScrollBar *>(o))
            break;
        QWidget *p = panelVon(o);
        if (p && p->isVisible() && UeberZeichnung(p)) {
            p->hide();
            return true;
        }
        break;
    }
    default:
        break;
    }
    return QObject::eventFilter(o, e);
}

// The proof with the tangent at the right angle: scale and points on the named
// screens, the tangent and the perpendiculars, colours at computed points,
// sub-steps and waits, animated steps against their replay, the panels of the
// last steps, going back, and the language.
#include "beweishilfe.h"

#include "proofs/similarity/UnitDado.h"

#include <cmath>
#include <memory>

namespace {

// A window on a monitor of w x h, drawing at fineness k, shown at step 0.
std::unique_ptr<TFormDado> fenster(int w, int h, int k = 1)
{
    TBild::SetzeFeinheit(k);
    MetrikenFuerMonitor(w, h);
    auto f = std::make_unique<TFormDado>();
    f->Einrichten();
    f->show();
    Ereignisse();
    return f;
}

void monitorFeinheitZeilen()
{
    QTest::addColumn<int>("w");
    QTest::addColumn<int>("h");
    QTest::addColumn<int>("k");
    for (const QSize m : {QSize(1024, 768), QSize(1920, 1080), QSize(3840, 2160)})
        for (int k : {1, 2})
            QTest::addRow("%dx%d fineness %d", m.width(), m.height(), k) << m.width() << m.height() << k;
}

// The cross product of u and v over their lengths: the sine of the angle
// between them.
double sinus(QPoint u, QPoint v)
{
    return (double(u.x()) * v.y() - double(u.y()) * v.x()) / (std::hypot(u.x(), u.y()) * std::hypot(v.x(), v.y()));
}
double kosinus(QPoint u, QPoint v)
{
    return (double(u.x()) * v.x() + double(u.y()) * v.y()) / (std::hypot(u.x(), u.y()) * std::hypot(v.x(), v.y()));
}

// A panel's place on the canvas.
QRect aufLeinwand(TFormDado *f, QWidget *w)
{
    return w->geometry().translated(-f->Image1->pos());
}

// Whether a colour occurs in the 5 x 5 pixels about p.
bool nahe(TBeweisFenster *f, QPoint p, TColor farbe)
{
    return Anzahl(f, farbe, QRect(p.x() - 2, p.y() - 2, 5, 5)) > 0;
}

} // namespace

class TestDado : public QObject {
    Q_OBJECT

private slots:
    void cleanup()
    {
        Deutsch = true;
        AnimierenGemeinsam = true;
        TBild::SetzeFeinheit(1);
        MetrikenFuerMonitor(1920, 1080);
    }

    void geometrie_data() { monitorFeinheitZeilen(); }
    void geometrie()
    {
        // The scale follows the width and height bounds; P and Q lie on the tangent
        // with right angles there, CP = CQ, and the tangent's ends stay on the
        // canvas.
        QFETCH(int, w);
        QFETCH(int, h);
        QFETCH(int, k);
        auto f = fenster(w, h, k);
        const int W = f->Image1->width(), H = f->Image1->height();
        QVERIFY(f->Einheit <= TFormDado::EinheitFuer(W, H));
        QCOMPARE(f->B.x() - f->A.x(), 17 * f->Einheit);
        QCOMPARE(f->C, QPoint(f->A.x() + f->AbschnittQ, f->A.y() - f->HoeheH));
        QCOMPARE(f->M, QPoint(f->A.x() + f->SeiteC / 2, f->A.y()));
        const QPoint radius = f->C - f->M;
        for (QPoint e : {f->T1, f->T2, f->P, f->Q})
            QVERIFY2(std::abs(kosinus(e - f->C, radius)) < 0.01, qPrintable(QStringLiteral("%1,%2").arg(e.x()).arg(e.y())));
        QVERIFY(std::abs(sinus(f->P - f->A, radius)) < 0.02);
        QVERIFY(std::abs(sinus(f->Q - f->B, radius)) < 0.02);
        const QPoint cp = f->P - f->C, cq = f->Q - f->C;
        QVERIFY(std::abs(std::hypot(cp.x(), cp.y()) - std::hypot(cq.x(), cq.y())) <= 1.5);
        // CP = a·b/c
        QVERIFY(std::abs(std::hypot(cp.x(), cp.y()) - 8.0 * 15 / 17 * f->Einheit) <= 1.5);
        for (QPoint p : {f->T1, f->T2, f->P, f->Q, f->A, f->B})
            QVERIFY(QRect(4, 4, W - 8, H - 8).contains(p));
        QVERIFY(f->UntereKante() + 8 <= H);
    }

    void letzteSchritte_data() { monitorFeinheitZeilen(); }
    void letzteSchritte()
    {
        // Step 10: the formula panel right of the last line and inside the canvas,
        // its font fitted but never below the floor. Step 11: the history panel on
        // the canvas, apart from the last line and from the formula panel.
        QFETCH(int, w);
        QFETCH(int, h);
        QFETCH(int, k);
        auto f = fenster(w, h, k);
        const QRect leinwand(0, 0, f->Image1->width(), f->Image1->height());
        BisSchritt(f.get(), 10);
        QVERIFY(f->PanelSatz->isVisible());
        QVERIFY(!f->PanelDado->isVisible());
        const QRect satz = aufLeinwand(f.get(), f->PanelSatz);
        QVERIFY2(leinwand.contains(satz),
            qPrintable(QStringLiteral("%1 %2 %3 %4").arg(satz.x()).arg(satz.y()).arg(satz.width()).arg(satz.height())));
        QVERIFY(f->SatzSchrift >= TFormDado::MinSatzSchrift && f->SatzSchrift <= 40);
        // Nothing of the last line under the panel: all its ink is left of it.
        const QImage b = Bild(f.get());
        const QRgb hg = b.pixel(0, b.height() - 1);
        const int kk = f->Leinwand().Feinheit();
        int tinte = 0;
        for (int y = f->Y10() * kk; y < (f->Y10() + Zeilenhoehe) * kk && y < b.height(); ++y)
            for (int x = satz.x() * kk; x < b.width(); ++x)
                tinte += b.pixel(x, y) != hg;
        QCOMPARE(tinte, 0);

        BisSchritt(f.get(), 11);
        QVERIFY(f->PanelSatz->isVisible());
        QVERIFY(f->PanelDado->isVisible());
        const QRect dado = aufLeinwand(f.get(), f->PanelDado);
        QVERIFY(leinwand.contains(dado));
        QVERIFY(!dado.intersects(aufLeinwand(f.get(), f->PanelSatz)));
        QVERIFY(!dado.intersects(QRect(0, f->Y10(), leinwand.width(), Zeilenhoehe)));
        QVERIFY(f->PanelDado->height() >= f->PanelDado->TextHoehe() - 2);
    }

    void farben_data() { monitorFeinheitZeilen(); }
    void farben()
    {
        QFETCH(int, w);
        QFETCH(int, h);
        QFETCH(int, k);
        auto f = fenster(w, h, k);
        const TColor dreieck = FarbeAus(FarbeDreieck), hg = FarbeAus(FarbeHintergrund);
        const QPoint inACP = Schwerpunkt({f->A, f->C, f->P}), inBCQ = Schwerpunkt({f->B, f->C, f->Q}),
                     inAMC = Schwerpunkt({f->A, f->M, f->C});
        BisSchritt(f.get(), 3);
        QCOMPARE(Hex(PixelBei(f.get(), inACP)), Hex(hg));
        QCOMPARE(Hex(PixelBei(f.get(), inAMC)), Hex(dreieck));
        // The radius, the tangent and the perpendiculars at their middles.
        QVERIFY(nahe(f.get(), (f->M + f->C) / 2, clRot));
        QVERIFY(nahe(f.get(), (f->C + f->T1) / 2, clSchwarz));
        QVERIFY(nahe(f.get(), (f->C + f->T2) / 2, clSchwarz));
        QVERIFY(nahe(f.get(), (f->A + f->P) / 2, clRot));
        QVERIFY(nahe(f.get(), (f->B + f->Q) / 2, clRot));
        // The half circle at its top, grey.
        QVERIFY(nahe(f.get(), QPoint(f->M.x(), f->M.y() - f->SeiteC / 2), clGrau));
        BisSchritt(f.get(), 4);
        QCOMPARE(Hex(PixelBei(f.get(), inACP)), Hex(TFormDado::FarbeHellgelb));
        QCOMPARE(Hex(PixelBei(f.get(), inBCQ)), Hex(TFormDado::FarbeHellgelb));
        QCOMPARE(Hex(PixelBei(f.get(), inAMC)), Hex(dreieck));
    }

    void wartezeiten_data()
    {
        QTest::addColumn<int>("schritt");
        QTest::addColumn<int>("tempo");
        QTest::addColumn<int>("anzahl");
        QTest::addColumn<bool>("animieren");
        // The half circle and then the radius MC.
        QTest::newRow("half circle and radius, tempo 1") << 1 << 1 << 4 * 90 + 4 * 60 << true;
        QTest::newRow("half circle and radius, tempo 3") << 1 << 3 << 2 * 90 + 2 * 60 << true;
        QTest::newRow("tangent, tempo 2") << 2 << 2 << 3 * 60 << true;
        QTest::newRow("perpendiculars, tempo 1") << 3 << 1 << 4 * 90 << true;
        QTest::newRow("tempo 4: no waits") << 1 << 4 << 0 << true;
        QTest::newRow("text step") << 5 << 1 << 0 << true;
        QTest::newRow("animation off, tempo 1: no waits") << 1 << 1 << 0 << false;
        QTest::newRow("animation off, perpendiculars") << 3 << 1 << 0 << false;
    }
    void wartezeiten()
    {
        QFETCH(int, schritt);
        QFETCH(int, tempo);
        QFETCH(int, anzahl);
        QFETCH(bool, animieren);
        auto f = fenster(1920, 1080);
        BisSchritt(f.get(), schritt - 1, tempo);
        if (!animieren) // the tempo bar set the flag
            AnimierenGemeinsam = false;
        TVirtuelleUhrAktiv v;
        f->BitBtnWeiterClick();
        QCOMPARE(f->Schritt, schritt);
        QCOMPARE(int(v.uhr.Wartezeiten.size()), anzahl);
        for (int wz : v.uhr.Wartezeiten)
            QCOMPARE(wz, 40 - 10 * tempo);
    }

    void animiertWieNachgespielt_data()
    {
        QTest::addColumn<int>("schritt");
        QTest::addColumn<int>("tempo");
        QTest::addColumn<int>("k");
        for (int s : {1, 2, 3})
            for (int t : {1, 2, 3})
                for (int k : {1, 2})
                    QTest::addRow("step %d tempo %d fineness %d", s, t, k) << s << t << k;
    }
    void animiertWieNachgespielt()
    {
        QFETCH(int, schritt);
        QFETCH(int, tempo);
        QFETCH(int, k);
        auto f = fenster(1024, 768, k);
        BisSchritt(f.get(), schritt - 1, tempo);
        {
            TVirtuelleUhrAktiv v;
            f->BitBtnWeiterClick();
        }
        const QImage animiert = Bild(f.get());
        f->SpracheWaehlen(true); // replays the steps without animation
        QCOMPARE(f->Schritt, schritt);
        QCOMPARE(AbweichungBeschreiben(animiert, Bild(f.get())), QString());
    }

    void zurueckVon8()
    {
        // Going back from step 8 to 7 brings the equation block of steps 4 to 7
        // back.
        auto f = fenster(1920, 1080);
        BisSchritt(f.get(), 7);
        const QImage vorwaerts = Bild(f.get());
        f->BitBtnWeiterClick();
        QVERIFY(Abweichung(vorwaerts, Bild(f.get())) > 0);
        f->BitBtn1ZurueckClick();
        QCOMPARE(f->Schritt, 7);
        QCOMPARE(AbweichungBeschreiben(vorwaerts, Bild(f.get())), QString());
    }

    void textRechtsAufLeinwand_data() { monitorFeinheitZeilen(); }
    void textRechtsAufLeinwand()
    {
        // The longest lines (steps 5 to 7 and 9) end left of the canvas's right
        // edge.
        QFETCH(int, w);
        QFETCH(int, h);
        QFETCH(int, k);
        auto f = fenster(w, h, k);
        for (bool de : {true, false}) {
            f->SpracheWaehlen(de);
            for (int s : {7, 9}) {
                BisSchritt(f.get(), s);
                const QImage b = Bild(f.get());
                const QRgb hg = b.pixel(0, b.height() - 1);
                int rechts = 0;
                for (int y = f->Y4() * k; y < b.height(); ++y)
                    for (int x = b.width() - 1; x > rechts; --x)
                        if (b.pixel(x, y) != hg) {
                            rechts = x;
                            break;
                        }
                QVERIFY2(rechts < b.width() - 4 * k,
                    qPrintable(QStringLiteral("step %1: ink at x %2 of %3").arg(s).arg(rechts).arg(b.width())));
            }
        }
    }

    void sprache()
    {
        auto f = fenster(1920, 1080);
        QCOMPARE(f->windowTitle(), QStringLiteral("Beweis des Satzes des Pythagoras nach Dado Ravavede"));
        BisSchritt(f.get(), 9);
        const QImage deutsch = Bild(f.get());
        f->SpracheWaehlen(false);
        QCOMPARE(f->windowTitle(), QStringLiteral("Proof of Pythagoras´ Theorem: By Dado Ravavede"));
        QCOMPARE(f->Schritt, 9);
        QVERIFY(Abweichung(deutsch, Bild(f.get())) > 0);
        QVERIFY(f->PanelDado->RichEdit->toPlainText().contains(QStringLiteral("found by")));
        f->SpracheWaehlen(true);
        QCOMPARE(AbweichungBeschreiben(deutsch, Bild(f.get())), QString());
        QVERIFY(f->PanelDado->RichEdit->toPlainText().contains(QStringLiteral("fand")));
    }
};

PYTH_TEST_MAIN(TestDado, 1920, 1080)
#include "test_dado.moc"

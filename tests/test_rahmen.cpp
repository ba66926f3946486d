// The frame carries a small exploration: a 225-pixel column, a tempo bar 1..10, a radio group
// with no item chosen, a loop that runs until it is stopped, and a state table that says which
// controls are enabled. The back button stops the loop in the middle without drawing again.
#include "testhilfe.h"

#include "player/Rahmen.h"

namespace {

class TTestErkundung final : public TRahmen {
public:
    enum { Bereit, Dreht };
    static TRahmenMasse masse()
    {
        TRahmenMasse m;
        m.SpaltenBreite = 225;
        m.SpaltenHoehe = 593;
        return m;
    }
    TTestErkundung() : TRahmen(masse()) {}

    TTempoLeiste *Tempoleiste = nullptr;
    TRadioGruppe *Richtung = nullptr;
    TBitBtn *BitBtnDrehen = nullptr, *BitBtnStop = nullptr;
    TZustandsTabelle Tabelle;
    int Runden = 0;          // rounds drawn
    bool Fertig = false;     // the handler that started the loop returned

    int Tempo() const override { return Tempoleiste->Position(); }
    QPoint Mitte() const { return {200, 200}; }
    // The radius at round i: one degree per round.
    QPoint Ende(int i) const
    {
        const double w = i * M_PI / 180;
        return Mitte() + QPoint(qRound(150 * std::cos(w)), -qRound(150 * std::sin(w)));
    }

    void BitBtnDrehenClick()
    {
        NeuerLauf();
        AbbruchFlag() = false;
        Fertig = false;
        Tabelle.Anwenden(Dreht);
        const bool zuEnde = Ausfuehren([this] {
            Anim.BisGestoppt(
                [this](int i) {
                    Z.Linie(Mitte(), Ende(i), Richtung->ItemIndex() == 1 ? clRot : clBlau, 1);
                    Runden = i;
                },
                TWartezeit([](int tempo, int) { return 110 - 10 * tempo; }));
        });
        Fertig = true;
        if (zuEnde)
            Tabelle.Anwenden(Bereit);
    }

protected:
    QString Titel() const override { return QStringLiteral("Erkundung"); }
    void FormCreate() override
    {
        Tempoleiste = new TTempoLeiste(PanelSimulation, 1, 10, 7);
        Tempoleiste->Platzieren(8, 40, 160);
        Richtung = new TRadioGruppe(PanelSimulation);
        Richtung->setGeometry(8, 100, 209, 60);
        Richtung->SetzeItems({QStringLiteral("links"), QStringLiteral("rechts")});
        BitBtnDrehen = new TBitBtn(PanelSimulation);
        BitBtnDrehen->setGeometry(8, 180, 209, 33);
        BitBtnStop = new TBitBtn(PanelSimulation);
        BitBtnStop->setGeometry(8, 220, 209, 33);
        connect(BitBtnDrehen, &QAbstractButton::clicked, this, &TTestErkundung::BitBtnDrehenClick);
        connect(BitBtnStop, &QAbstractButton::clicked, this, [this] { AbbruchFlag() = true; });
        Tabelle = TZustandsTabelle{{BitBtnDrehen, {Bereit}}, {Richtung, {Bereit}}, {BitBtnStop, {Dreht}}};
        Tabelle.Anwenden(Bereit);
        Image1->Canvas();
        Z.Leeren(FarbeAus(FarbeHintergrund));
    }
};

} // namespace

class TestRahmen : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        PythDatenInitialisieren();
        MetrikenFuerMonitor(1024, 768);
        Abbrechen = false;
    }

    void spalteUndRegler()
    {
        TTestErkundung f;
        f.Einrichten();
        // The column is 225 wide at BildBreite - 225 - 32, the drawing surface left of it.
        QCOMPARE(f.PanelSimulation->geometry().x(), BildBreite - 225 - 32);
        QCOMPARE(f.PanelSimulation->width(), 225);
        QCOMPARE(f.BitBtnBeenden->geometry(), QRect(BildBreite - 225 - 32, BildHoehe - 105 - 48, 225, 105));
        QCOMPARE(f.Image1->width(), BildBreite - 225 - 32 - 16);
        QCOMPARE(f.Tempoleiste->Slider->maximum(), 10);
        QCOMPARE(f.Tempo(), 7);
        QCOMPARE(f.Richtung->ItemIndex(), -1);
        QVERIFY(f.BitBtnDrehen->isEnabled() && !f.BitBtnStop->isEnabled());
    }

    void schleifeBisGestoppt()
    {
        // The stop button ends the loop after the round in whose wait it was pressed; the waits
        // follow the tempo bar, also when it moves during the loop.
        TTestErkundung f;
        f.Einrichten();
        f.show();
        Ereignisse();
        TVirtuelleUhrAktiv v;
        v.uhr.BeiWarten = [&](int i) {
            if (i == 0)
                QVERIFY(!f.BitBtnDrehen->isEnabled() && f.BitBtnStop->isEnabled() && !f.Richtung->isEnabled());
            if (i == 4)
                f.Tempoleiste->SetzePosition(10);
            if (i == 9)
                QTest::mouseClick(f.BitBtnStop, Qt::LeftButton);
        };
        QTest::mouseClick(f.BitBtnDrehen, Qt::LeftButton);
        QVERIFY(f.Fertig);
        QCOMPARE(int(v.uhr.Wartezeiten.size()), 10);
        QCOMPARE(v.uhr.Wartezeiten.front(), 110 - 70);
        QCOMPARE(v.uhr.Wartezeiten.back(), 110 - 100);
        QVERIFY(f.BitBtnDrehen->isEnabled() && !f.BitBtnStop->isEnabled());
        // No item chosen: the radii are blue.
        QVERIFY(f.Leinwand().Belegt());
        QCOMPARE(Hex(f.Leinwand().Pixel(f.Ende(f.Runden).x() - 1, f.Ende(f.Runden).y())), Hex(clBlau));
    }

    void zurueckMittenInDerSchleife()
    {
        // The back button in the middle of the loop: the window hides, the loop ends at once, and
        // nothing is drawn after the click (the canvas stays as it was at the click).
        TTestErkundung f;
        f.Einrichten();
        f.show();
        Ereignisse();
        f.Richtung->SetzeItemIndex(1);
        TVirtuelleUhrAktiv v;
        QImage beimKlick;
        int rundenBeimKlick = -1;
        v.uhr.BeiWarten = [&](int i) {
            if (i == 5) {
                beimKlick = f.Leinwand().Bild().copy();
                rundenBeimKlick = f.Runden;
                QTest::mouseClick(f.BitBtnBeenden, Qt::LeftButton);
            }
        };
        QTest::mouseClick(f.BitBtnDrehen, Qt::LeftButton);
        QVERIFY(f.Fertig);
        QVERIFY(!f.isVisible());
        QVERIFY(Abbrechen);
        QCOMPARE(f.Runden, rundenBeimKlick);
        // The hidden window gave its image back, and nothing drew after the click (a drawing
        // would have taken a new one).
        QVERIFY(!beimKlick.isNull());
        QVERIFY(!f.Leinwand().Belegt());
        QCOMPARE(int(v.uhr.Wartezeiten.size()), 6);
        // Chosen "rechts": red radii (in the picture at the click).
        const QPoint e = f.Ende(rundenBeimKlick);
        QCOMPARE(Hex(TFarbeAusQColor(QColor(beimKlick.pixel(e.x() - 1, e.y())))), Hex(clRot));
    }
};

PYTH_TEST_MAIN(TestRahmen, 1024, 768)
#include "test_rahmen.moc"

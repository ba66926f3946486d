// Benchmark (not a test): the time one sub-step of a quarter turn takes on a 1920 x 1080
// monitor in a proof window: erase the piece, redraw the fixed figure, draw the turned piece.
// Reports the median and the spread over many sub-steps; the waits are skipped by the virtual clock.
//
//   build/tests/bench_drehung [runden]
#include "testhilfe.h"

#include "player/Beweisfenster.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {

class TBankFenster : public TBeweisFenster {
public:
    TBankFenster() : TBeweisFenster(1) {}
    std::vector<double> Zeiten;
    bool MitNeuzeichnen = false;

protected:
    QString Titel() const override { return QStringLiteral("Bank"); }
    void SchrittZeichnen(int n, bool animiert) override
    {
        const QPoint A(600, 600), B(1000, 600), C(856, 408);
        if (n == 0) {
            Z.Leeren(FarbeAus(FarbeHintergrund));
            return;
        }
        // The fixed figure of a typical step: triangle with labels and mark, three squares.
        TBewegungsOptionen o;
        o.Fest = [&] {
            Z.ZeichneViereck(A, B, B + QPoint(0, 400), A + QPoint(0, 400), 3, FarbeAus(FarbeRot), 0, QStringLiteral("c²"));
            Z.ZeichneDreieck(A, B, C, 3, FarbeBeschriftung, FarbeAus(FarbeDreieck), 0, "c", "b", "a");
            Z.ZeichneRechterWinkel(A, C, B, 0, 28);
        };
        std::vector<TStueck> st = {{{A, C, A + QPoint(-192, -256)}, FarbeAus(FarbeGruen)}};
        QElapsedTimer t;
        t.start();
        qint64 vorher = 0;
        auto &uhr = static_cast<TVirtuelleUhr &>(AktuelleUhr());
        uhr.NachrichtenVerarbeiten = MitNeuzeichnen;
        uhr.BeiWarten = [&](int) {
            const qint64 jetzt = t.nsecsElapsed();
            Zeiten.push_back((jetzt - vorher) / 1e6);
            vorher = t.nsecsElapsed();
        };
        Anim.Drehen(st, A, M_PI / 2, animiert);
    }
};

} // namespace

int main(int argc, char **argv)
{
    MonitorWaehlen(1920, 1080);
    PythDatenInitialisieren();
    QApplication app(argc, argv);
    PlattformStarten();
    MetrikenFuerMonitor(1920, 1080);
    const int runden = argc > 1 ? qMax(1, atoi(argv[1])) : 20;
    TBankFenster f;
    f.Einrichten();
    TVirtuelleUhrAktiv v;
    f.show();
    Ereignisse();
    f.TrackBarTempo->setValue(1); // 188 sub-steps per turn
    for (bool neu : {false, true}) {
        f.MitNeuzeichnen = neu;
        f.Zeiten.clear();
        for (int r = 0; r < runden; ++r) {
            f.BitBtnzurueckzurueckClick();
            f.BitBtnWeiterClick();
        }
        std::vector<double> z = f.Zeiten;
        std::sort(z.begin(), z.end());
        std::printf("rotation sub-step at 1920x1080 (Image1 %dx%d), %s: %zu sub-steps, median %.3f ms, "
                    "10%% %.3f ms, 90%% %.3f ms, max %.3f ms; shortest wait of a loop: 10 ms\n",
                    f.Image1->width(), f.Image1->height(), neu ? "drawing and window repaint" : "drawing only",
                    z.size(), z[z.size() / 2], z[z.size() / 10], z[z.size() * 9 / 10], z.back());
    }
    return 0;
}

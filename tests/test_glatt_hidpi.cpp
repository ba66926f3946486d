// A drawing surface on a HiDPI screen (device pixel ratio 2): the canvas draws at the device
// resolution and the control shows that image as it is, without averaging.
#include "testhilfe.h"

#include "platform/Canvas.h"

#include <QSet>

class TestGlattHiDpi : public QObject {
    Q_OBJECT

private slots:
    void cleanup() { TBild::SetzeFeinheit(1); }

    // The fineness by screen: 2 on an ordinary screen, the ratio (rounded up) on a HiDPI one;
    // a fixed fineness holds everywhere.
    void feinheitNachBildschirm()
    {
        TBild::SetzeFeinheit(0);
        QCOMPARE(TBild::Feinheit(1.0), TBild::FeinheitBildschirm);
        QCOMPARE(TBild::Feinheit(1.25), TBild::FeinheitBildschirm);
        QCOMPARE(TBild::Feinheit(2.0), 2);
        QCOMPARE(TBild::Feinheit(2.5), 3);
        QCOMPARE(TBild::Feinheit(3.0), 3);
        TBild::SetzeFeinheit(1);
        QCOMPARE(TBild::Feinheit(2.0), 1);
        QCOMPARE(TBild::Feinheit(1.0), 1);
    }

    void zeichnetInGeraetepixeln()
    {
        TBild::SetzeFeinheit(0);
        TForm form;
        form.resize(320, 240);
        auto *bild = new TBild(&form);
        bild->setGeometry(10, 10, 300, 200);
        form.show();
        Ereignisse();
        QCOMPARE(bild->devicePixelRatioF(), 2.0);
        TCanvas &c = bild->Canvas();
        QCOMPARE(c.Feinheit(), 2);
        QCOMPARE(QSize(c.Breite(), c.Hoehe()), QSize(300, 200));
        c.Brush = TPinsel{0xFFFFFF, TPinselStil::Solid};
        c.FillRect(0, 0, 300, 200);
        c.Pen = TStift{0, 1, TStiftStil::Leer};
        c.Brush.Farbe = 0;
        c.Polygon({{20, 20}, {280, 60}, {60, 180}});
        Ereignisse();

        const QImage zu = bild->Anzeige();
        QCOMPARE(zu.size(), QSize(600, 400));
        QCOMPARE(zu.devicePixelRatio(), 2.0);
        // Device pixels are the fine samples themselves: black and white, no averaged levels.
        QSet<QRgb> farben;
        for (int y = 0; y < zu.height(); ++y)
            for (int x = 0; x < zu.width(); ++x)
                farben.insert(zu.pixel(x, y) | 0xFF000000u);
        QCOMPARE(farben, (QSet<QRgb>{qRgb(0, 0, 0), qRgb(255, 255, 255)}));
        // The control paints that image one to one onto the device pixels.
        const QImage gemalt = bild->grab().toImage().convertToFormat(QImage::Format_RGB32);
        QCOMPARE(gemalt.size(), QSize(600, 400));
        QCOMPARE(gemalt, zu.convertToFormat(QImage::Format_RGB32));
    }
};

int main(int argc, char **argv)
{
    // A 1280 x 1024 monitor with two device pixels to a pixel.
    const QString pfad = QDir::temp().filePath(
        QStringLiteral("pyth-monitor-hidpi-%1.json").arg(QCoreApplication::applicationPid()));
    QFile f(pfad);
    if (f.open(QIODevice::WriteOnly))
        f.write("{\"screens\":[{\"name\":\"s\",\"x\":0,\"y\":0,\"width\":1280,\"height\":1024,"
                "\"logicalDpi\":96,\"logicalBaseDpi\":96,\"dpr\":2}]}");
    f.close();
    qputenv("QT_QPA_PLATFORM", QStringLiteral("offscreen:configfile=%1").arg(pfad).toLocal8Bit());
    PythDatenInitialisieren();
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    PlattformStarten();
    TestGlattHiDpi t;
    const int ergebnis = QTest::qExec(&t, argc, argv);
    QFile::remove(pfad);
    return ergebnis;
}
#include "test_glatt_hidpi.moc"

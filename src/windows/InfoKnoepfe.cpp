/*
 * Builds the three information buttons, each with two caption panels, lays them out from a set of
 * measures and writes their captions in the current language. The constructor creates everything.
 * Anordnen stores the measures, and Beschriften later reads them to find the widest a line may
 * grow, so Anordnen has to run before Beschriften. Clicks reach the callback only through the
 * buttons, because each panel forwards its click to its own button.
 */
#include "windows/InfoKnoepfe.h"

#include "base/UnitPythDaten.h"
#include "platform/Zugang.h"

TInfoKnoepfe::TInfoKnoepfe(QWidget *eltern, QObject *kontext, std::function<void(int)> geklickt)
{
    for (int i = 0; i < 3; ++i) {
        Knopf[i] = new TBitBtn(eltern);
        Knopf[i]->Rand = 8;
        // The lambda captures i by value, so button 0 reports page 1 and button 2 reports page 3.
        QObject::connect(Knopf[i], &QAbstractButton::clicked, kontext, [geklickt, i] { geklickt(i + 1); });
    }
    for (int i = 0; i < 3; ++i)
        for (int z = 0; z < 2; ++z) {
            TPanel *p = new TPanel(eltern);
            p->SetzeBevel(TBevel::Keine, TBevel::Keine, 1);
            p->Ausrichtung = Qt::AlignLeft;
            p->Durchsichtig = true;
            p->setCursor(Qt::PointingHandCursor);
            // Connected to click() rather than to the callback, so a click on either caption line
            // takes the same path as a click on the button itself.
            QObject::connect(p, &TPanel::Klick, Knopf[i], &QAbstractButton::click);
            Zeile[i][z] = p;
        }
}

void TInfoKnoepfe::Anordnen(const TInfoKnopfMasse &m, const QFont &schrift)
{
    masse = m;
    for (int i = 0; i < 3; ++i) {
        Knopf[i]->setGeometry(m.Links, m.Oben + m.Abstand * i, m.Breite, m.Hoehe);
        for (int z = 0; z < 2; ++z) {
            TPanel *p = Zeile[i][z];
            p->setFont(schrift);
            p->setGeometry(m.ZeileLinks, Knopf[i]->y() + m.ZeileOben + m.ZeileAbstand * z, m.ZeileBreite, m.ZeileHoehe);
            // Raised after the button is placed so the line stays on top of the button it lies
            // over.
            p->raise();
        }
    }
}

void TInfoKnoepfe::Beschriften()
{
    const bool d = Deutsch;
    static const char *texte[2][3][2] = {
        {{"Info zum", "&Satz"}, {"Info zu den", "&Beweisen"}, {"Info zum", "&Programm"}},
        {{"Info on the", "&Theorem"}, {"Info on the", "&Proofs"}, {"Info on the", "P&rogram"}},
    };
    // Right edge a line may reach, 4 pixels inside its button's right edge. With the defaults this
    // gives 8 + 161 - 4 - 64 = 101 pixels.
    const int maxBreite = masse.Links + masse.Breite - 4 - masse.ZeileLinks;
    for (int i = 0; i < 3; ++i) {
        for (int z = 0; z < 2; ++z) {
            TPanel *p = Zeile[i][z];
            p->SetzeCaption(QString::fromUtf8(texte[d ? 0 : 1][i][z]));
            QString t = p->Caption();
            t.remove(QLatin1Char('&'));
            // Width is the shown text's width plus 6, at least ZeileBreite and at most maxBreite.
            // With the defaults a 50-pixel text gets 89 and a 120-pixel text gets 101.
            p->resize(qBound(masse.ZeileBreite, QFontMetrics(p->font()).horizontalAdvance(t) + 6, maxBreite), masse.ZeileHoehe);
        }
        // The caption lines lie over their buttons; the buttons carry the accelerators.
        Knopf[i]->setShortcut(QKeySequence::mnemonic(Zeile[i][1]->Caption()));
        // The button shows no text of its own: it is named by its two lines.
        Benennen(Knopf[i], SprechText(Zeile[i][0]->Caption() + QLatin1Char(' ') + Zeile[i][1]->Caption()));
    }
}

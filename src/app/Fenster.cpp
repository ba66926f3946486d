/*
 * Keeps the program's window list in creation order, with a factory for each class that is built
 * and an optional change to the shared metrics, and connects it to navigation so that windows are
 * created on first use. FensterErzeugen installs the factory and availability callbacks, creates
 * the first entry as the start window and runs every metrics entry in list order.
 * FensterNeuAufbauen records the chain of open windows and their states, deletes every created
 * window, fixes the new monitor size, then runs FensterErzeugen again and reopens the chain.
 * FensterLoeschen deletes the created windows in reverse order.
 */
#include "app/Fenster.h"

#include "base/UnitPythDaten.h"
#include "platform/Programmfenster.h"
#include "windows/UnitMain.h"
#include "explorations/UnitDreieckVariieren.h"
#include "explorations/UnitExperiment.h"
#include "explorations/UnitKohl.h"
#include "explorations/UnitPythTripel.h"
#include "explorations/UnitKonstruktion4.h"
#include "proofs/area/UnitDrehen.h"
#include "proofs/area/UnitDrehen2a.h"
#include "proofs/area/UnitErgaenzung1.h"
#include "proofs/area/UnitErgaenzung1Echt.h"
#include "proofs/area/UnitErgaenzung2.h"
#include "proofs/area/UnitDrehen3OhneRechn.h"
#include "proofs/area/UnitDuvavidu.h"
#include "proofs/area/UnitErgaenzung3.h"
#include "proofs/area/UnitPark.h"
#include "proofs/area/UnitRedazo.h"
#include "proofs/area/UnitRuvRud.h"
#include "proofs/area/UnitZerlegung2.h"
#include "proofs/area/UnitMalSeiten.h"
#include "proofs/area/UnitUmordnen1.h"
#include "proofs/area/UnitRizav.h"
#include "proofs/area/UnitZodod.h"
#include "proofs/area/UnitZerlegung1a.h"
#include "proofs/area/UnitZerlegung3.h"
#include "proofs/area/UnitDodoviv.h"
#include "proofs/area/UnitRavoze1.h"
#include "proofs/area/UnitVurev.h"
#include "proofs/area/UnitZidudor.h"
#include "proofs/area/UnitZeziduv.h"
#include "proofs/area/UnitAbulDavi.h"
#include "proofs/area/UnitZirivaro1.h"
#include "proofs/calculation/UnitDavoze.h"
#include "proofs/calculation/UnitDavozeVaria.h"
#include "proofs/calculation/UnitZirivaroVar2.h"
#include "proofs/similarity/UnitDado.h"
#include "proofs/calculation/UnitZirivaroVar1.h"
#include "proofs/calculation/UnitZirivaro2.h"
#include "proofs/calculation/UnitZivovove.h"
#include "proofs/similarity/UnitRavoze2.h"
#include "proofs/similarity/UnitZizevedi2.h"
#include "proofs/similarity/UnitZizoz.h"
#include "proofs/similarity/UnitLotZuHypot.h"
#include "proofs/similarity/UnitZedeviv.h"
#include "proofs/similarity/UnitTangenten.h"
#include "proofs/thought/UnitTrigonom.h"
#include "proofs/thought/UnitVedavuz.h"
#include "windows/UnitAuswahl4.h"
#include "windows/UnitInformation.h"

#include <QScreen>
#include <QThread>
#include <QTimer>

#include <utility>
#include <vector>

namespace {

// Each call of the returned function creates a new T and hands it back as a TForm pointer; nothing
// is created when fabrik itself is called.
template <class T>
std::function<TForm *()> fabrik()
{
    return [] { return static_cast<TForm *>(new T()); };
}


} // namespace

const std::vector<TFensterEintrag> &FensterReihenfolge()
{
    // Built once, on the first call. Entries with an empty factory are classes that cannot be
    // created, but their metrics entry still runs. Worked through for the Klein metrics with a
    // pitch of 32: Tangenten gives 30, Dedudedi recomputes 32, Zezezivi gives Runden(38.4) = 38,
    // Dirud1 recomputes 32, and Zazur gives 38 again.
    static const std::vector<TFensterEintrag> liste = {
        {"TFormMain", fabrik<TFormMain>()},
        {"TFormAuswahl4", fabrik<TFormAuswahl4>()},
        {"TFormInformation", fabrik<TFormInformation>()},
        {"TFormErgaenzung1Echt", fabrik<TFormErgaenzung1Echt>()},
        {"TFormErgaenzung2", fabrik<TFormErgaenzung2>()},
        {"TFormErgaenzung3", fabrik<TFormErgaenzung3>()},
        {"TFormZodod", fabrik<TFormZodod>()},
        {"TFormZerlegung1a", fabrik<TFormZerlegung1a>()},
        {"TFormZerlegung2", fabrik<TFormZerlegung2>()},
        {"TFormZerlegung3", fabrik<TFormZerlegung3>()},
        {"TFormRavoze1", fabrik<TFormRavoze1>()},
        {"TFormZidudor", fabrik<TFormZidudor>()},
        {"TFormPark", fabrik<TFormPark>()},
        {"TFormZeziduv", fabrik<TFormZeziduv>()},
        {"TFormVurev", fabrik<TFormVurev>()},
        {"TFormDrehen", fabrik<TFormDrehen>()},
        {"TFormDodoviv", fabrik<TFormDodoviv>()},
        {"TFormRedazo", fabrik<TFormRedazo>()},
        {"TFormRizav", fabrik<TFormRizav>()},
        {"TFormZirivaro1", fabrik<TFormZirivaro1>()},
        {"TFormRavoze2", fabrik<TFormRavoze2>()},
        {"TFormZizevedi2", fabrik<TFormZizevedi2>()},
        {"TFormZedeviv", fabrik<TFormZedeviv>()},
        {"TFormZizoz", fabrik<TFormZizoz>()},
        {"TFormTangenten", fabrik<TFormTangenten>(), [] { Zeilenhoehe -= 2; }},
        {"TFormZirivaro2", fabrik<TFormZirivaro2>()},
        {"TFormZirivaroVar1", fabrik<TFormZirivaroVar1>()},
        {"TFormZirivaroVar2", fabrik<TFormZirivaroVar2>()},
        {"TFormZivovove", fabrik<TFormZivovove>()},
        {"TFormWurzel", {}},
        {"TFormVedavuz", fabrik<TFormVedavuz>()},
        {"TFormAnnDevaze", {}},
        {"TFormRuzadeduderad1", {}},
        {"TFormRuzadeduderad2", {}},
        {"TFormExperiment", fabrik<TFormExperiment>()},
        {"TFormKohl", fabrik<TFormKohl>()},
        {"TFormDreieckVariieren", fabrik<TFormDreieckVariieren>()},
        {"TFormPythTripel", fabrik<TFormPythTripel>()},
        {"TFormInkreis", {}},
        {"TFormDizur", {}},
        {"TFormDizurVariation", {}},
        {"TFormDuvavidu", fabrik<TFormDuvavidu>()},
        {"TFormDavoze", fabrik<TFormDavoze>()},
        {"TFormRuvRud", fabrik<TFormRuvRud>()},
        {"TFormInkreis2", {}},
        {"TFormLotZuHypot", fabrik<TFormLotZuHypot>()},
        {"TFormMalSeiten", fabrik<TFormMalSeiten>()},
        {"TFormTrigonom", fabrik<TFormTrigonom>()},
        {"TFormZured", {}},
        {"TFormDedudedi", {}, MetrikenSetzen},
        {"TFormAbulDavi", fabrik<TFormAbulDavi>()},
        {"TFormZezezivi", {}, [] { Zeilenhoehe = Runden(1.2 * Zeilenhoehe); }},
        {"TFormDrehen3MitRechn", {}},
        {"TFormDrehen3OhneRechn", fabrik<TFormDrehen3OhneRechn>()},
        {"TFormDirud2", {}},
        {"TFormZedoru", {}},
        {"TFormDavozeVaria", fabrik<TFormDavozeVaria>()},
        {"TFormKonstruktion4", fabrik<TFormKonstruktion4>()},
        {"TFormErgaenzung1", fabrik<TFormErgaenzung1>()},
        {"TFormDirud1", {}, MetrikenSetzen},
        {"TFormZudaze", {}},
        {"TFormZazur", {}, [] { Zeilenhoehe = Runden(1.2 * Zeilenhoehe); }},
        {"TFormUmordnen1", fabrik<TFormUmordnen1>()},
        {"TFormDado", fabrik<TFormDado>()},
        {"TFormDrehen2a", fabrik<TFormDrehen2a>()},
    };
    return liste;
}

// Only for entries with a factory. The object name is the class name without its first character,
// so "TFormPark" becomes "FormPark"; FensterNeuAufbauen adds the 'T' back. The registry key is the
// full class name.
static TForm *erzeugen(const TFensterEintrag &e)
{
    TForm *f = e.Erzeugen();
    f->Einrichten();
    f->setObjectName(QString::fromLatin1(e.Klasse).mid(1));
    FensterRegistrieren(QString::fromLatin1(e.Klasse), f);
    return f;
}

// Linear search through the list; nullptr for a class that is not listed.
static const TFensterEintrag *eintrag(const QString &klasse)
{
    for (const TFensterEintrag &e : FensterReihenfolge())
        if (klasse == QLatin1String(e.Klasse))
            return &e;
    return nullptr;
}

void FensterErzeugen(bool startfensterZeigen)
{
    // The start window is built at once (its monitor sets the metrics); every other window when
    // it is first opened. The line-pitch entries still run here, in creation order, so every
    // window sees the final pitch.
    FensterFabrikSetzen([](const QString &klasse) -> TForm * {
        const TFensterEintrag *e = eintrag(klasse);
        // nullptr covers both an unknown class and a listed class that has no factory.
        return e && e->Erzeugen ? erzeugen(*e) : nullptr;
    });
    FensterVerfuegbarkeitSetzen([](const QString &klasse) {
        const TFensterEintrag *e = eintrag(klasse);
        return e && e->Erzeugen;
    });
    const std::vector<TFensterEintrag> &liste = FensterReihenfolge();
    // A start window that is already registered is reused rather than created a second time.
    TForm *start = FensterFallsErzeugt(QString::fromLatin1(liste.front().Klasse));
    if (!start)
        start = erzeugen(liste.front());
    // Two entries call MetrikenSetzen, and only relative changes follow the last one. The pitch
    // after this loop therefore does not depend on its value before the loop, even when
    // FensterErzeugen runs again.
    for (const TFensterEintrag &e : liste)
        if (e.Metriken)
            e.Metriken();
    if (startfensterZeigen)
        start->show();
}

namespace {
QSize aufgebautFuer; // the monitor size the windows were last built for (empty: the screen's)
} // namespace

void FensterNeuAufbauen(QSize monitor)
{
    TProgrammFenster *host = TProgrammFenster::Aktiv();
    // Does nothing without an active program window or with an empty size.
    if (!host || monitor.isEmpty())
        return;
    TForm *oben = host->AktuelleSeite();
    const QSize bisher = MonitorGroesse(oben && oben->screen() ? oben->screen()->geometry().size() : QSize());
    // Compares the requested size with the size of the last rebuild or, before the first rebuild,
    // with the size derived from the top window's screen; if they are equal, nothing is rebuilt.
    if (monitor == (aufgebautFuer.isEmpty() ? bisher : aufgebautFuer))
        return;
    // Deleting windows while a Warten or a nested event loop is running would destroy windows
    // whose code is still on the stack. The run is ended through NeuerLauf and Abbrechen, and the
    // rebuild is queued with a zero timer. The queued call passes through the same checks, so it
    // keeps deferring until no wait is active.
    if (WarteTiefe() > 0 || QThread::currentThread()->loopLevel() > 1) {
        // A step or a pause is running inside a wait: end its run, and build anew once it returned.
        if (oben) {
            oben->NeuerLauf();
            Abbrechen = true;
        }
        QTimer::singleShot(0, host, [monitor] { FensterNeuAufbauen(monitor); });
        return;
    }
    // The chain of open windows, bottom first, and the state of each (the menu beneath a proof
    // keeps its tab).
    QStringList kette;
    QVariantList zustaende;
    // Walks Vorgaenger from the top window down. It stops at nullptr, at a window that is its own
    // predecessor, or after 16 windows. Prepending puts the bottom window first, and kette and
    // zustaende stay aligned by index.
    for (TForm *f = oben; f && kette.size() < 16; f = f->Vorgaenger == f ? nullptr : f->Vorgaenger) {
        kette.prepend(QLatin1Char('T') + f->objectName());
        zustaende.prepend(f->Zustand());
    }
    // Collected before FensterVergessen, because FensterFallsErzeugt can only find windows through
    // the registry.
    std::vector<TForm *> alt;
    for (const TFensterEintrag &e : FensterReihenfolge())
        if (TForm *f = FensterFallsErzeugt(QString::fromLatin1(e.Klasse)))
            alt.push_back(f);
    // The registry is cleared before deleting, so no lookup can return a deleted window.
    FensterVergessen();
    for (TForm *f : alt)
        delete f;

    // Stored before FensterErzeugen, so the windows created from now on are laid out for the new
    // size.
    aufgebautFuer = monitor;
    MonitorFestlegen(monitor);
    FensterErzeugen(false);
    TForm *vorher = nullptr;
    std::vector<std::pair<TForm *, QVariant>> herstellen;
    // Fenster creates each window again when it is needed. A class without a factory yields
    // nullptr and is skipped, and the next window is chained to the last one that exists.
    for (qsizetype i = 0; i < kette.size(); ++i)
        if (TForm *f = Fenster(kette[i])) {
            FensterZeigen(f, vorher);
            vorher = f;
            herstellen.emplace_back(f, zustaende[i]);
        }
    // Bottom first, the window on top last: it is the one shown.
    for (auto &[f, z] : herstellen)
        f->ZustandHerstellen(z);
}

// True only for a listed class with a factory; creates nothing.
bool FensterGebaut(const QString &klasse)
{
    for (const TFensterEintrag &e : FensterReihenfolge())
        if (klasse == QLatin1String(e.Klasse))
            return bool(e.Erzeugen);
    return false;
}

void FensterLoeschen()
{
    const std::vector<TFensterEintrag> &liste = FensterReihenfolge();
    // Reverse creation order. For a class never created, FensterFallsErzeugt returns nullptr, and
    // deleting nullptr does nothing.
    for (auto e = liste.rbegin(); e != liste.rend(); ++e)
        delete FensterFallsErzeugt(QString::fromLatin1(e->Klasse));
    FensterVergessen();
}

#include "app/Fenster.h"

#include "base/UnitPythDaten.h"
#include "windows/UnitMain.h"
#include "proofs/area/UnitErgaenzung1Echt.h"
#include "proofs/area/UnitRedazo.h"
#include "proofs/area/UnitZidudor.h"
#include "proofs/area/UnitZirivaro1.h"
#include "proofs/calculation/UnitDavoze.h"
#include "proofs/calculation/UnitZirivaro2.h"
#include "proofs/calculation/UnitZivovove.h"
#include "proofs/similarity/UnitRavoze2.h"
#include "proofs/similarity/UnitZizevedi2.h"
#include "proofs/thought/UnitTrigonom.h"
#include "proofs/thought/UnitVedavuz.h"
#include "windows/UnitAuswahl4.h"
#include "windows/UnitInformation.h"

namespace {

template <class T>
std::function<TForm *()> fabrik()
{
    return [] { return static_cast<TForm *>(new T()); };
}


} // namespace

const std::vector<TFensterEintrag> &FensterReihenfolge()
{
    static const std::vector<TFensterEintrag> liste = {
        {"TFormMain", fabrik<TFormMain>()},
        {"TFormAuswahl4", fabrik<TFormAuswahl4>()},
        {"TFormInformation", fabrik<TFormInformation>()},
        {"TFormErgaenzung1Echt", fabrik<TFormErgaenzung1Echt>()},
        {"TFormErgaenzung2", {}},
        {"TFormErgaenzung3", {}},
        {"TFormZodod", {}},
        {"TFormZerlegung1a", {}},
        {"TFormZerlegung2", {}},
        {"TFormZerlegung3", {}},
        {"TFormRavoze1", {}},
        {"TFormZidudor", fabrik<TFormZidudor>()},
        {"TFormPark", {}},
        {"TFormZeziduv", {}},
        {"TFormVurev", {}},
        {"TFormDrehen", {}},
        {"TFormDodoviv", {}},
        {"TFormRedazo", fabrik<TFormRedazo>()},
        {"TFormRizav", {}},
        {"TFormZirivaro1", fabrik<TFormZirivaro1>()},
        {"TFormRavoze2", fabrik<TFormRavoze2>()},
        {"TFormZizevedi2", fabrik<TFormZizevedi2>()},
        {"TFormZedeviv", {}},
        {"TFormZizoz", {}},
        {"TFormTangenten", {}, [] { Zeilenhoehe -= 2; }},
        {"TFormZirivaro2", fabrik<TFormZirivaro2>()},
        {"TFormZirivaroVar1", {}},
        {"TFormZirivaroVar2", {}},
        {"TFormZivovove", fabrik<TFormZivovove>()},
        {"TFormWurzel", {}},
        {"TFormVedavuz", fabrik<TFormVedavuz>()},
        {"TFormAnnDevaze", {}},
        {"TFormRuzadeduderad1", {}},
        {"TFormRuzadeduderad2", {}},
        {"TFormExperiment", {}},
        {"TFormKohl", {}},
        {"TFormDreieckVariieren", {}},
        {"TFormPythTripel", {}},
        {"TFormInkreis", {}},
        {"TFormDizur", {}},
        {"TFormDizurVariation", {}},
        {"TFormDuvavidu", {}},
        {"TFormDavoze", fabrik<TFormDavoze>()},
        {"TFormRuvRud", {}},
        {"TFormInkreis2", {}},
        {"TFormLotZuHypot", {}},
        {"TFormMalSeiten", {}},
        {"TFormTrigonom", fabrik<TFormTrigonom>()},
        {"TFormZured", {}},
        {"TFormDedudedi", {}, MetrikenSetzen},
        {"TFormAbulDavi", {}},
        {"TFormZezezivi", {}, [] { Zeilenhoehe = Runden(1.2 * Zeilenhoehe); }},
        {"TFormDrehen3MitRechn", {}},
        {"TFormDrehen3OhneRechn", {}},
        {"TFormDirud2", {}},
        {"TFormZedoru", {}},
        {"TFormDavozeVaria", {}},
        {"TFormKonstruktion4", {}},
        {"TFormErgaenzung1", {}},
        {"TFormDirud1", {}, MetrikenSetzen},
        {"TFormZudaze", {}},
        {"TFormZazur", {}, [] { Zeilenhoehe = Runden(1.2 * Zeilenhoehe); }},
        {"TFormUmordnen1", {}},
        {"TFormDado", {}},
        {"TFormDrehen2a", {}},
    };
    return liste;
}

static TForm *erzeugen(const TFensterEintrag &e)
{
    TForm *f = e.Erzeugen();
    f->Einrichten();
    f->setObjectName(QString::fromLatin1(e.Klasse).mid(1));
    FensterRegistrieren(QString::fromLatin1(e.Klasse), f);
    return f;
}

void FensterErzeugen(bool startfensterZeigen)
{
    bool erstes = true;
    for (const TFensterEintrag &e : FensterReihenfolge()) {
        if (e.Metriken)
            e.Metriken();
        if (!e.Erzeugen || Fenster(QString::fromLatin1(e.Klasse)))
            continue;
        TForm *f = erzeugen(e);
        if (erstes && startfensterZeigen)
            f->show();
        erstes = false;
    }
}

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
    for (auto e = liste.rbegin(); e != liste.rend(); ++e)
        delete Fenster(QString::fromLatin1(e->Klasse));
    FensterVergessen();
}

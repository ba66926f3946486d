// The menu of all proofs and explorations: five tab pages with one glyph button per
// window, a dark Pythagoras glyph until the window was opened once in this run, a bright
// one afterwards; small portraits with a large picture, the language flags and "back".
#pragma once

#include "base/UnitPythDaten.h"
#include "platform/Regler.h"
#include "platform/Steuerelemente.h"

#include <functional>
#include <vector>

class QTabWidget;

// One entry of the menu: its tab (1..5), its number in the tab's numbering, the button's
// name, the captions and hints in both languages (no hint: nullptr) and the window it opens.
struct TMenueEintrag {
    int Tab;
    int Nr;
    const char *Button;
    const char *CaptionDeutsch;
    const char *CaptionEnglisch;
    const char *HinweisDeutsch;
    const char *HinweisEnglisch;
    const char *Fenster;
};

// All entries in the order of the tabs and their numbering.
const std::vector<TMenueEintrag> &MenueEintraege();

class TFormAuswahl4 : public TForm {
    Q_OBJECT
public:
    TFormAuswahl4();

    TPanel *PanelTitel, *PanelAuswahl, *PanelDatum, *PanelfotoGross;
    TPanel *PanelFoto1, *PanelFoto2, *PanelFoto3, *PanelFoto4, *PanelFoto5;
    TBild *ImageFoto1, *Imagefoto2, *ImageFoto3, *ImageFoto4, *ImageFoto5, *ImageFotoGross;
    // The language flags above "back"; ImageDeutsch and ImageEnglisch are its coloured flags.
    TSprachFlaggen *Flaggen;
    TBild *ImageDeutsch, *ImageEnglisch;
    TLabel *Label1, *LabelErggGleich, *LabelZerlgGleich, *LabelSonstManipu, *Labeltest;
    QTabWidget *PageControl1;
    QWidget *TabSheetFlaechen, *TabSheetAehnlich, *TabSheetRechnung, *TabSheetSchwer, *TabSheetSonst;
    TBitBtn *BitBtnPythHell, *BitBtnPythdkl, *BitBtnZurueck;

    // The proof buttons in the order of MenueEintraege().
    std::vector<TBitBtn *> Knoepfe;
    TBitBtn *Knopf(const QString &name) const;
    bool Besucht(int eintrag) const { return besucht.at(size_t(eintrag)); }

    // Layout numbers fixed at creation: the measured caption width w, the widest caption
    // of both languages, button width and height, content width and margin.
    int MessBreite = 0, BreitesteCaption = 0;
    int Knopfbreite = 0, Knopfhoehe = 0, Inhaltsbreite = 0, Rand = 0;

    // Button width for a picture width B, the measured width w and the widest caption wc:
    // Minimum(B - 272, w + 56), but never narrower than the widest caption needs.
    static int KnopfbreiteFuer(int B, int w, int wc);

    // Finds the window an entry opens; the window set unless a test stands one in.
    std::function<TForm *(const QString &)> FensterSuchen;
    // Whether a window can be opened (without creating it); empty: whether FensterSuchen finds one.
    std::function<bool(const QString &)> FensterVorhanden;

    void CaptionsDeutschEnglisch();
    // Enables the entries whose window exists, disables the others.
    void FensterPruefen();

    void FormActivate() override;
    void FormClose() override;
    void Aufgedeckt() override;
    // The tab shown and the entries visited, "reiter=2,besucht=0100…", kept when the window is
    // built anew for another size.
    QVariant Zustand() const override;
    void ZustandHerstellen(const QVariant &z) override;

    void ProofButtonClick(int eintrag);
    void BitBtnZurueckClick();
    void ImageDeutschClick();
    void ImageEnglischClick();
    void ImageFotoClick();
    void ImageFotoGrossClick();

protected:
    bool event(QEvent *e) override;

private:
    void FormCreate();
    void NamenSchreiben();
    // The arrow keys move the focus between the entries of the tab shown: up and down within
    // a column, left and right to the nearest entry of the other column. From anywhere else
    // (except left and right on the tab row, which change the tab) they go to its first entry.
    bool PfeilTaste(QKeyEvent *e, QWidget *fokus);
    QPixmap glyphFuerKnopf(const QPixmap &glyph) const;
    std::vector<bool> besucht;
    int glyphGroesse = 32;
};

extern TFormAuswahl4 *FormAuswahl4;

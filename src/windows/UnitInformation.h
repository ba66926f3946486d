// The information window: three text pages (history of the theorem, kinds of proof,
// this program) chosen by InfoSeite and by three page buttons with book glyphs, the
// language flags, and a picture of the Pythagoras sculpture at Chartres with a caption.
#pragma once

#include "windows/InfoKnoepfe.h"
#include "base/UnitPythDaten.h"
#include "platform/Regler.h"
#include "platform/Steuerelemente.h"

#include <memory>

class TFormInformation : public TForm {
    Q_OBJECT
public:
    TFormInformation();

    TPanel *PanelTitel, *PanelInfo, *PanelButtons, *PanelPythagoras, *PanelSprache, *PanelChartres, *PanelDatum;
    std::unique_ptr<TInfoKnoepfe> Info;
    TPanel *PanelInfoSatz1, *PanelInfoSatz2, *PanelInfoBeweis1, *PanelInfoBeweis2, *PanelInfoProgramm1,
        *PanelInfoProgramm2;
    TRichEdit *RichEditInfo, *RichEditChartres;
    TBild *Image2, *ImageChartres;
    // The language flags in PanelSprache; ImageDeutsch and ImageEnglisch are its coloured flags.
    TSprachFlaggen *Flaggen;
    TBild *ImageDeutsch, *ImageEnglisch;
    TBitBtn *BitBtnInfoSatz, *BitBtnInfoBeweis, *BitBtnInfoProgramm, *BitBtnBuchOffen, *BitBtnBuchZu,
        *BitBtnZurueck, *BitBtnLoeschen;

    // Glyphs per page and language written, and the page the window shows.
    void Initial();
    void SchreibeDeutschEnglisch();
    void SchreibeInfoSatz();
    void SchreibeInfoBeweis();
    void SchreibeInfoProgramm();
    void SchreibeChartres();

    void FormActivate() override;

    void BitBtnInfoClick(int seite);
    void ImageDeutschClick();
    void ImageEnglischClick();
    void Image2Click();
    void BitBtnLoeschenClick();
    void BitBtnZurueckClick();

protected:
    bool event(QEvent *e) override;

private:
    void FormCreate();
    void seitenAnfang();
    void abstand(int pixel);
    void ueberschrift(const QString &text, int punkte);
    void seitenEnde();
    int angezeigteSeite = -1;
    bool angezeigtDeutsch = true;
};

extern TFormInformation *FormInformation;

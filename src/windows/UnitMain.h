// The start window: title, portrait and biography of Pythagoras, the animated 3-4-5
// picture, the information buttons, the language flags, the start and the exit button.
#pragma once

#include "windows/InfoKnoepfe.h"
#include "base/UnitPythDaten.h"
#include "platform/Regler.h"
#include "platform/Steuerelemente.h"

#include <memory>

class TFormMain : public TForm {
    Q_OBJECT
public:
    TFormMain();

    TPanel *PanelTitel, *PanelAutor, *PanelPythagoras, *PanelPythagorasFoto, *PanelPythagorasFoto2,
        *PanelPythagorasDaten, *PanelPythagorasLeben, *PanelButtons, *PanelDatum;
    TPanel *PanelInfoSatz1, *PanelInfoSatz2, *PanelInfoBeweis1, *PanelInfoBeweis2, *PanelInfoProgramm1,
        *PanelInfoProgramm2;
    TBild *ImageFoto, *ImageGesetz;
    // The language flags in the button panel; ImageDeutsch and ImageEnglisch are its coloured flags.
    TSprachFlaggen *Flaggen;
    TBild *ImageDeutsch, *ImageEnglisch;
    TLabel *Label1, *Label2;
    TRichEdit *RichEditLebenslauf;
    TBitBtn *BitBtnLoeschen, *BitBtnInfoSatz, *BitBtnInfoBeweis, *BitBtnInfoProgramm, *BitBtnStart,
        *BitBtnBeenden;

    void Waehlesprache(bool deutsch);
    void SchreibeLebenslauf();
    // Plays the picture animation; a later start or hiding the window ends an older run.
    void Zeichne();
    // Draws the picture at fade level k (1..32) without waiting.
    void ZeichneStufe(int k);
    bool AnimationLaeuft() const { return animationLaeuft; }

    void FormActivate() override;
    void FormClose() override;
    void Aufgedeckt() override;

    void BitBtnStartClick();
    void BitBtnBeendenClick();
    void BitBtnInfoClick(int seite);

    std::unique_ptr<TInfoKnoepfe> Info;
    void ImageFotoClick();
    void ImageDeutschClick();
    void ImageEnglischClick();

protected:
    void closeEvent(QCloseEvent *e) override;
    // Enter always opens the menu, wherever the focus is.
    void keyPressEvent(QKeyEvent *e) override;

private:
    void FormCreate();
    // Hides the biography; the start button takes the focus again.
    void LebenslaufSchliessen();
    void NamenSchreiben();
    int bildLauf = 0;
    bool animationLaeuft = false;
};

extern TFormMain *FormMain;

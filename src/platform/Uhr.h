// The millisecond clock and the message pump behind every wait of the program.
// The program uses the real clock; tests install a virtual clock that advances at once
// and records every wait, so animations can be checked in microseconds.
#pragma once

#include <QtGlobal>
#include <functional>
#include <vector>

class TUhr {
public:
    virtual ~TUhr() = default;
    // Milliseconds since an arbitrary start, monotonic.
    virtual qint64 Jetzt() = 0;
    // Process pending window messages at least once, then keep the interface alive
    // until more than n milliseconds have passed (n >= 0).
    virtual void Warte(int n) = 0;
    // Holds the caller while solange() is true, without time of its own: window messages are
    // processed as they come and the process sleeps between them (no periodic wake-ups).
    // Returns once solange() is false after a message, or when the application quits.
    virtual void Halten(const std::function<bool()> &solange) = 0;
};

// The clock in use (the real one unless a test installed another).
TUhr &AktuelleUhr();
void SetzeUhr(TUhr *uhr); // nullptr restores the real clock

class TEchteUhr : public TUhr {
public:
    qint64 Jetzt() override;
    void Warte(int n) override;
    void Halten(const std::function<bool()> &solange) override;
};

// Advances instantly; records each wait and lets a test act inside it.
class TVirtuelleUhr : public TUhr {
public:
    qint64 Jetzt() override { return zeit; }
    void Warte(int n) override;
    // A hold processes the pending messages and then calls BeiHalten (where a test acts, for
    // example continues) until the condition no longer holds; time does not move on. Without
    // BeiHalten nobody could end it: it ends at once with a warning and counts in HalteOhneEnde.
    void Halten(const std::function<bool()> &solange) override;

    std::vector<int> Wartezeiten;
    // Called inside each wait, after the time moved on, with the index of the wait.
    std::function<void(int)> BeiWarten;
    // Called inside a hold, with the number of the hold (from 0) and the round within it (from 0).
    std::function<void(int, int)> BeiHalten;
    int Halte = 0;          // holds begun
    int HalteOhneEnde = 0;  // holds that ended without BeiHalten
    bool NachrichtenVerarbeiten = true;
    void Leeren() { Wartezeiten.clear(); }
    qint64 zeit = 0;
};

// Installs a virtual clock for the lifetime of the object.
class TVirtuelleUhrAktiv {
public:
    TVirtuelleUhrAktiv() { SetzeUhr(&uhr); }
    ~TVirtuelleUhrAktiv() { SetzeUhr(nullptr); }
    TVirtuelleUhr uhr;
};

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
};

// The clock in use (the real one unless a test installed another).
TUhr &AktuelleUhr();
void SetzeUhr(TUhr *uhr); // nullptr restores the real clock

class TEchteUhr : public TUhr {
public:
    qint64 Jetzt() override;
    void Warte(int n) override;
};

// Advances instantly; records each wait and lets a test act inside it.
class TVirtuelleUhr : public TUhr {
public:
    qint64 Jetzt() override { return zeit; }
    void Warte(int n) override;

    std::vector<int> Wartezeiten;
    // Called inside each wait, after the time moved on, with the index of the wait.
    std::function<void(int)> BeiWarten;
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

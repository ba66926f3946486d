# Sourced by the tests that need an X server: xserver_starten WxH [LOGFILE] starts Xvfb on a
# display that is free (no socket, no lock, no server answering), waits until it accepts clients
# and exports DISPLAY; the variable xvfb holds its process id. A display whose server dies at once
# (taken meanwhile, or a stale socket of an ended server) is skipped for the next one.
xserver_starten() {
  local groesse="$1" log="${2:-/dev/null}" n
  for n in $(seq 20 99); do
    [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ] && continue
    DISPLAY=":$n" xdpyinfo >/dev/null 2>&1 && continue
    # -noreset: the server must not reset when the probe below disconnects, or the next client
    # (the window manager, the program) can find it gone for a moment.
    Xvfb ":$n" -screen 0 "${groesse}x24" -nolisten tcp -noreset >"$log" 2>&1 &
    xvfb=$!
    local _
    for _ in $(seq 300); do
      kill -0 "$xvfb" 2>/dev/null || break
      if DISPLAY=":$n" xdpyinfo >/dev/null 2>&1; then
        export DISPLAY=":$n" QT_QPA_PLATFORM=xcb
        unset WAYLAND_DISPLAY
        return 0
      fi
      sleep 0.1
    done
    kill "$xvfb" 2>/dev/null
    wait "$xvfb" 2>/dev/null
  done
  echo "FAIL no free display for Xvfb"
  return 1
}

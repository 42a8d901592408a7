# Sourced: the environment in which the Windows build runs under Wine. Expects $root (the
# work tree) and $qt (the cross Qt's prefix). Wine keeps its prefix in build/, never in ~/.wine.
export WINEPREFIX=$root/build/windows/wine
export WINEARCH=win64
export WINEDEBUG=-all
# Wine takes the Windows code pages from the Unix locale: without a UTF-8 one (LANG unset on a
# bare system or in a container) the tests' file names outside ASCII cannot be written.
# C.UTF-8 is on every Debian and Ubuntu system, with or without the locales package.
if [ "$(locale charmap 2>/dev/null)" != UTF-8 ]; then
    export LC_ALL=C.UTF-8
fi
# No Mono or Gecko installer dialogs on the first start of the prefix, and no menu entries made
# in the user's own desktop for the shortcuts the tests write.
export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
# Wine passes no QT_* variable from Unix; WINEQT_X=v reaches the program as QT_X=v.
export WINEQT_FORCE_STDERR_LOGGING=1
runtime=$(ls -d /usr/lib/gcc/x86_64-w64-mingw32/*-posix | head -n1)
export WINEPATH="Z:${qt//\//\\}\\bin;Z:${runtime//\//\\};Z:\\usr\\x86_64-w64-mingw32\\lib"

# Runs one Windows program under Wine on a display of its own, and waits for Wine to end so
# that the next run starts on its own display.
# Each run has a time limit (TAVRIN_WINE_TIMEOUT seconds, 20 minutes unless set), so that a hang
# ends the round with a failure long before CI's own limit.
wine_on_own_display() {
    timeout --kill-after=30 "${TAVRIN_WINE_TIMEOUT:-1200}" \
        xvfb-run -a -s "-screen 0 1024x768x24" wine "$@"
    local status=$?
    wineserver -w 2>/dev/null || true
    return $status
}

# The same with a window manager (openbox) running on that display, as on a desktop: it frames
# the windows and gives the keyboard to the one that asks for it.
wine_with_window_manager() {
    timeout --kill-after=30 "${TAVRIN_WINE_TIMEOUT:-1200}" \
        xvfb-run -a -s "-screen 0 ${TAVRIN_SCREEN:-1024x768}x24" bash -c '
        openbox >/dev/null 2>&1 &
        manager=$!
        sleep 1
        wine "$@"
        status=$?
        kill "$manager" 2>/dev/null
        exit $status' wine-with-window-manager "$@"
    local status=$?
    wineserver -w 2>/dev/null || true
    return $status
}

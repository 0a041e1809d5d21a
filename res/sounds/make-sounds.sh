#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Tallix developers
# Makes the program's sound folder: OUTDIR/wav/*.wav (effects synthesised with sox) and
# OUTDIR/wav/voice/*.wav (short Mandarin praise and encouragement spoken by espeak-ng).
# Every file is mono 16-bit PCM at 22050 Hz, peaks normalised to -3 dBFS, with soft edges.
# TABLE is the program's sound table: the script fails unless it made exactly the files it names.
set -eu

out=${1:?usage: make-sounds.sh OUTDIR TABLE}
table=${2:?usage: make-sounds.sh OUTDIR TABLE}
wav="$out/wav"
voice="$wav/voice"
mkdir -p "$wav" "$voice"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
made="$tmp/made.txt"
: >"$made"

RATE=22050
S="sox -q -n -r $RATE -b 16 -c 1"

# calc EXPR: floating-point arithmetic without depending on bc.
calc() {
    awk "BEGIN { print ($1) }"
}

# finish IN OUT: normalise and fade the edges so nothing clicks.
# Peaks go to -3 dBFS; a file that is still louder than the others (by RMS) is turned down to
# the common level, so short bright cues do not jump out.
finish() {
    sox -q "$1" -r $RATE -b 16 -c 1 "$tmp/fin.wav" gain -n -3 fade q 0.004 -0 0.01
    rms=$(sox "$tmp/fin.wav" -n stat 2>&1 | awk '/RMS +amplitude/ { print $3 }')
    down=$(awk "BEGIN { g = 20 * log(0.16 / $rms) / log(10); print (g < 0 ? g : 0) }")
    sox -q "$tmp/fin.wav" "$2" gain "$down"
    echo "${2#"$out"/}" >>"$made"
}

# tone FILE SECONDS TYPE FREQ [effects...]: one synthesised note.
tone() {
    f=$1; d=$2; shift 2
    $S "$f" synth "$d" "$@"
}

# A card tap: a very short burst of filtered noise with a fast decay.
tap() {
    $S "$1" synth 0.06 pinknoise gain -6 highpass 900 lowpass 5000 fade q 0.001 0.06 0.055 gain -4
}

# Pads a file with leading silence (seconds) so it can be mixed later.
delay() {
    sox -q "$1" "$2" pad "$3" 0
}

# ---- screens slide in and out: a soft whoosh with a gliding tone ----
$S "$tmp/n.wav" synth 0.55 pinknoise gain -6 highpass 500 lowpass 2500 fade h 0.25 0.55 0.3 gain -8
tone "$tmp/g.wav" 0.55 sine 320-820 fade h 0.2 0.55 0.3 gain -14
sox -q -m "$tmp/n.wav" "$tmp/g.wav" "$tmp/m.wav"
finish "$tmp/m.wav" "$wav/slipcome.wav"
tone "$tmp/g.wav" 0.55 sine 820-320 fade h 0.2 0.55 0.3 gain -14
sox -q -m "$tmp/n.wav" "$tmp/g.wav" "$tmp/m.wav"
finish "$tmp/m.wav" "$wav/slipgo.wav"

# ---- cards ----
tap "$tmp/t.wav"
delay "$tmp/t.wav" "$tmp/t2.wav" 0.09
delay "$tmp/t.wav" "$tmp/t3.wav" 0.18
delay "$tmp/t.wav" "$tmp/t4.wav" 0.27
sox -q -m "$tmp/t.wav" "$tmp/t2.wav" "$tmp/t3.wav" "$tmp/t4.wav" "$tmp/m.wav"
finish "$tmp/m.wav" "$wav/outcard.wav"

tone "$tmp/thump.wav" 0.08 sine 170-90 fade q 0.002 0.08 0.07 gain -10
sox -q -m "$tmp/t.wav" "$tmp/thump.wav" "$tmp/down0.wav"
finish "$tmp/down0.wav" "$wav/down.wav"

tone "$tmp/d1.wav" 0.45 pluck 1318.5 gain -8
tone "$tmp/d2.wav" 0.5 pluck 1975.5 gain -8
delay "$tmp/d1.wav" "$tmp/d1p.wav" 0.05
delay "$tmp/d2.wav" "$tmp/d2p.wav" 0.14
sox -q -m "$tmp/down0.wav" "$tmp/d1p.wav" "$tmp/d2p.wav" "$tmp/m.wav"
finish "$tmp/m.wav" "$wav/dropright.wav"

tone "$tmp/b1.wav" 0.35 sine 196 sine 201 fade q 0.02 0.35 0.2 gain -10
delay "$tmp/b1.wav" "$tmp/b1p.wav" 0.05
sox -q -m "$tmp/down0.wav" "$tmp/b1p.wav" "$tmp/m.wav"
finish "$tmp/m.wav" "$wav/dropwrong.wav"

$S "$tmp/n.wav" synth 0.25 pinknoise gain -6 highpass 700 lowpass 3500 fade h 0.05 0.25 0.18 gain -8
tone "$tmp/g.wav" 0.25 sine 700-350 fade h 0.03 0.25 0.2 gain -14
sox -q -m "$tmp/n.wav" "$tmp/g.wav" "$tmp/m.wav"
finish "$tmp/m.wav" "$wav/return.wav"

# ---- judgements ----
tone "$tmp/w1.wav" 0.22 sine 392-370 fade q 0.01 0.22 0.08
tone "$tmp/w2.wav" 0.4 sine 311-262 fade q 0.01 0.4 0.3
sox -q "$tmp/w1.wav" "$tmp/w2.wav" "$tmp/m.wav"
sox -q "$tmp/m.wav" "$tmp/m2.wav" lowpass 1500
finish "$tmp/m2.wav" "$wav/wrong.wav"

tone "$tmp/e.wav" 0.28 sine 165 sine 247 fade q 0.015 0.28 0.12 tremolo 28 40
finish "$tmp/e.wav" "$wav/error.wav"

# ---- bounces ----
tone "$tmp/r.wav" 0.14 sine 520-880 fade q 0.003 0.14 0.11
finish "$tmp/r.wav" "$wav/rebound1.wav"
tone "$tmp/r.wav" 0.14 sine 400-660 fade q 0.003 0.14 0.11
finish "$tmp/r.wav" "$wav/rebound2.wav"

# ---- blocks ----
tone "$tmp/a1.wav" 0.25 pluck 523.25
tone "$tmp/a2.wav" 0.25 pluck 659.25
tone "$tmp/a3.wav" 0.35 pluck 783.99
sox -q "$tmp/a1.wav" "$tmp/a1t.wav" trim 0 0.07
sox -q "$tmp/a2.wav" "$tmp/a2t.wav" trim 0 0.07
sox -q "$tmp/a1t.wav" "$tmp/a2t.wav" "$tmp/a3.wav" "$tmp/m.wav"
finish "$tmp/m.wav" "$wav/add.wav"

$S "$tmp/c1.wav" synth 0.03 whitenoise gain -6 highpass 2500 fade q 0.001 0.03 0.028 gain -6
tone "$tmp/c2.wav" 0.03 sine 1800 fade q 0.001 0.03 0.028 gain -10
sox -q -m "$tmp/c1.wav" "$tmp/c2.wav" "$tmp/m.wav"
finish "$tmp/m.wav" "$wav/select.wav"

tone "$tmp/h.wav" 0.05 sine 1175 fade q 0.005 0.05 0.04
finish "$tmp/h.wav" "$wav/hover.wav"

tone "$tmp/ch1.wav" 0.7 pluck 1046.5 gain -6
tone "$tmp/ch2.wav" 0.7 pluck 1568 gain -6
tone "$tmp/ch3.wav" 0.7 pluck 2093 gain -9
sox -q -m "$tmp/ch1.wav" "$tmp/ch2.wav" "$tmp/ch3.wav" "$tmp/m.wav"
finish "$tmp/m.wav" "$wav/clear.wav"

i=0
for f in 1046.5 1318.5 1568 2093; do
    tone "$tmp/k$i.wav" 0.7 pluck $f gain -6
    delay "$tmp/k$i.wav" "$tmp/kp$i.wav" "0.0$((i * 8))"
    i=$((i + 1))
done
sox -q -m "$tmp/kp0.wav" "$tmp/kp1.wav" "$tmp/kp2.wav" "$tmp/kp3.wav" "$tmp/m.wav"
finish "$tmp/m.wav" "$wav/clear2.wav"

tone "$tmp/x1.wav" 0.3 pluck 784 gain -6
tone "$tmp/x2.wav" 0.5 pluck 1046.5 gain -6
delay "$tmp/x2.wav" "$tmp/x2p.wav" 0.12
sox -q -m "$tmp/x1.wav" "$tmp/x2p.wav" "$tmp/m.wav"
finish "$tmp/m.wav" "$wav/exp_ready.wav"

tone "$tmp/hit.wav" 0.12 sine 130-70 fade q 0.002 0.12 0.1
$S "$tmp/hn.wav" synth 0.04 brownnoise gain -6 lowpass 1200 fade q 0.001 0.04 0.035 gain -6
sox -q -m "$tmp/hit.wav" "$tmp/hn.wav" "$tmp/m.wav"
finish "$tmp/m.wav" "$wav/hit1.wav"
tone "$tmp/hit.wav" 0.12 sine 170-95 fade q 0.002 0.12 0.1
sox -q -m "$tmp/hit.wav" "$tmp/hn.wav" "$tmp/m.wav"
finish "$tmp/m.wav" "$wav/hit2.wav"

# ---- a small fanfare: G4 C5 E5, then a held G5 chord ----
note() {
    # note FILE START LENGTH FREQ: a soft brass-like tone (sine with a little of its octave).
    tone "$tmp/nt.wav" "$3" sine "$4" sine "$(calc "$4 * 2")" fade q 0.015 "$3" "$(calc "$3 * 0.5")" gain -10
    delay "$tmp/nt.wav" "$1" "$2"
}
note "$tmp/f1.wav" 0.00 0.16 392
note "$tmp/f2.wav" 0.15 0.16 523.25
note "$tmp/f3.wav" 0.30 0.16 659.25
note "$tmp/f4.wav" 0.45 0.75 783.99
note "$tmp/f5.wav" 0.45 0.75 523.25
tone "$tmp/sp.wav" 0.8 pluck 1568 gain -14
delay "$tmp/sp.wav" "$tmp/spp.wav" 0.45
sox -q -m "$tmp/f1.wav" "$tmp/f2.wav" "$tmp/f3.wav" "$tmp/f4.wav" "$tmp/f5.wav" "$tmp/spp.wav" "$tmp/m.wav"
finish "$tmp/m.wav" "$wav/win.wav"

# ---- voices ----
say() {
    # say NAME TEXT: speak, trim the silence around the words, keep it under 1.4 s.
    espeak-ng -v cmn-latn-pinyin -s 165 -p 58 -w "$tmp/v.wav" "$2"
    sox -q "$tmp/v.wav" "$tmp/vt.wav" silence 1 0.01 0.5% reverse silence 1 0.01 0.5% reverse
    len=$(soxi -D "$tmp/vt.wav")
    if [ "$(calc "$len > 1.35")" = 1 ]; then
        sox -q "$tmp/vt.wav" "$tmp/vs.wav" tempo -s "$(calc "$len / 1.3")"
    else
        cp "$tmp/vt.wav" "$tmp/vs.wav"
    fi
    sox -q "$tmp/vs.wav" "$tmp/vp.wav" pad 0.03 0.05
    finish "$tmp/vp.wav" "$voice/$1.wav"
}
say good "好！"
say goodjob "做得好！"
say verygood "非常好！"
say great "太棒了！"
say excellent "优秀！"
say zhenbang "真棒！"
say comeon "再来！"
say jiayou "加油！"
say oh "哦"
say zuocuola "做错了"

# ---- the table and the files made must agree ----
sed -n 's/^TALLIX_SOUND([^"]*"\(wav\/[^"]*\.wav\)".*/\1/p' "$table" | sort >"$tmp/wanted.txt"
sort "$made" >"$tmp/made-sorted.txt"
if ! cmp -s "$tmp/wanted.txt" "$tmp/made-sorted.txt"; then
    echo "make-sounds.sh: the sounds made differ from the sound table $table:" >&2
    diff "$tmp/wanted.txt" "$tmp/made-sorted.txt" >&2 || true
    exit 1
fi

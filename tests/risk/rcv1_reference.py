#!/usr/bin/env python3
"""RCV I worksheet results derived cell by cell with exact rationals, apart from the C++ code.

Usage: rcv1_reference.py AGE CHOLESTEROL HDL PRESSURE TREATED SMOKER
prints, for men then women, the interaction cells, the person's sum, the risk cells at 5 and
10 years and the result texts. The test tables' expected values come from here.


Every stored value is emulated: extended (64-bit mantissa) and double (53-bit) roundings to
nearest, FormatNumber's 18 significant digits then halves away from zero, the float the
cholesterol texts pass through. ln and exp come from Python's decimal module at 60 digits and
are then rounded to extended. A rounding that lands within 1e-9 of a unit's half is reported:
ln and exp of the C library may differ in the last bit, which could move such a result.
"""
from decimal import Decimal, getcontext, ROUND_HALF_EVEN
from fractions import Fraction
import math
import sys

getcontext().prec = 60

def leading_power(a, base):
    """The e with base^e <= a < base^(e+1), for a > 0."""
    e = math.floor(math.log(a.numerator, base) - math.log(a.denominator, base))
    while Fraction(base) ** e > a:
        e -= 1
    while Fraction(base) ** (e + 1) <= a:
        e += 1
    return e


def nearest_multiple(a, unit):
    """a rounded to a whole number of units, halves to even."""
    m = a / unit
    q, r = divmod(m.numerator, m.denominator)
    if 2 * r > m.denominator or (2 * r == m.denominator and q % 2 == 1):
        q += 1
    return q * unit


def round_bits(x, bits):
    x = Fraction(x)
    if x == 0:
        return x
    a = nearest_multiple(abs(x), Fraction(2) ** (leading_power(abs(x), 2) - bits + 1))
    return a if x > 0 else -a

ext = lambda x: round_bits(x, 64)
dbl = lambda x: round_bits(x, 53)
flt = lambda x: round_bits(x, 24)

def dec(x):
    x = Fraction(x)
    return Decimal(x.numerator) / Decimal(x.denominator)

def ln(x):
    return ext(Fraction(dec(x).ln()))

def exp(x):
    return ext(Fraction(dec(x).exp()))

margins = []

def fmt(value, decimals):
    """FormatNumber: 18 significant digits (to nearest), then halves away from zero."""
    v = Fraction(value)
    if v == 0:
        return "0." + "0" * decimals if decimals else "0"
    neg = v < 0
    a = abs(v)
    a18 = nearest_multiple(a, Fraction(10) ** (leading_power(a, 10) - 17))
    unit = Fraction(1, 10 ** decimals)
    k = a18 / unit
    whole = k.numerator // k.denominator
    frac = k - whole
    margins.append(abs(float(frac) - 0.5))
    if frac >= Fraction(1, 2):
        whole += 1
    text = str(whole).rjust(decimals + 1, "0")
    if decimals:
        text = text[:-decimals] + "." + text[-decimals:]
    if neg and whole != 0:
        text = "-" + text
    return text

def num(text):
    return ext(Fraction(Decimal(text)))

fmt4 = lambda v: fmt(v, 4)

MEN = dict(beta=["52.0096", "20.0141", "-0.9060", "1.3058", "0.2415", "12.0963", "-4.6050", "-2.8437", "-2.9332"],
           ref=["3.8926", "5.3441", "3.7731", "4.8618", "0.1180", "0.3356", "20.8112", "1.2890", "15.2145"],
           s5="0.9764", s10="0.9402", cap="4.2485")
WOMEN = dict(beta=["31.7640", "22.4652", "-1.1877", "2.5529", "0.4203", "13.0754", "-5.0610", "-2.9969", "0"],
             ref=["3.9213", "5.3629", "4.0146", "4.8376", "0.1428", "0.3236", "21.0558", "1.2520", "0"],
             s5="0.9956", s10="0.9877", cap="4.3567")

def column_sum(texts):
    s = Fraction(0)
    for t in texts:
        s = dbl(ext(s + num(t)))
    return s

def risk_text(survival, factor):
    s0 = num(survival)
    power = s0 if factor == 1 else exp(ext(factor * ln(s0)))
    return fmt4(dbl(ext(1 - power)))

def result_text(cell):
    r = dbl(num(cell))
    if r > ext(Fraction(Decimal("0.3"))):
        return "supérieur à 30%"
    if r < ext(Fraction(Decimal("0.01"))):
        return "inférieur à 1%"
    return fmt(ext(r * 100), 0) + "%"

def lnmg(text):
    v = flt(num(text))
    return fmt4(ln(ext(v * 100)))

def evaluate(age, tc, hdl, sbp, treated, smoker, sex, capped=True):
    col0 = [None] * 10
    col0[1] = fmt4(ln(age))
    col0[2] = lnmg(tc)
    col0[3] = lnmg(hdl)
    col0[4] = fmt4(ln(sbp))
    col0[5] = str(treated)
    col0[6] = str(smoker)
    col0[7] = fmt4(dbl(ext(num(col0[1]) * num(col0[2]))))
    col0[8] = fmt4(dbl(ext(num(col0[1]) * num(col0[6]))))
    col0[9] = fmt4(dbl(ext(num(col0[1]) * num(col0[1]))))
    f = MEN if sex == 0 else WOMEN
    refprod = [fmt4(ext(num(b) * num(r))) for b, r in zip(f["beta"], f["ref"])]
    refsum = fmt4(column_sum(refprod))
    terms = list(col0[1:])
    if capped:
        age_term = min(num(col0[1]), num(f["cap"]))
        terms[7] = fmt4(dbl(ext(age_term * num(col0[6]))))
    person = [fmt4(ext(num(x) * num(b))) for x, b in zip(terms, f["beta"])]
    psum = fmt4(column_sum(person))
    d = dbl(ext(num(psum) - num(refsum)))
    factor = exp(d)
    return dict(col0=col0, person=person, psum=psum, refsum=refsum,
                r5=risk_text(f["s5"], factor), r10=risk_text(f["s10"], factor))



def main(argv):
    age, tc, hdl, sbp, treated, smoker = argv
    for sex, name in ((0, "men"), (1, "women")):
        margins.clear()
        e = evaluate(int(age), tc, hdl, int(sbp), int(treated), int(smoker), sex)
        near = min(margins) < 1e-9
        print(f"{name}: (0,7) {e['col0'][7]} (0,8) {e['col0'][8]} (0,9) {e['col0'][9]} "
              f"age x smoker product {e['person'][7]} sum {e['psum']} "
              f"5 years {e['r5']} {result_text(e['r5'])} 10 years {e['r10']} {result_text(e['r10'])}"
              + ("  (a rounding lies near a half)" if near else ""))


if __name__ == "__main__":
    if len(sys.argv) != 7:
        sys.exit(__doc__)
    main(sys.argv[1:])

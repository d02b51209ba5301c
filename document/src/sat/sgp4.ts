// The near-Earth SGP4 propagator of Spacetrack Report No. 3, with the WGS-72
// constants in the report's units (Earth radii and minutes). The radio runs
// the same model, so predictions here match what it shows. There is no
// deep-space part: orbits of 225 minutes or more get no propagator.
import { MIN_REVS, cols, decField, epochDay, epochYear, meanMotion } from './tle';
import { TWO_PI, fmod, jdOf } from './time';

/** The model's constants (Earth radii, minutes). */
export const WGS72 = Object.freeze({
  KE: 0.0743669161,
  CK2: 5.41308e-4,
  CK4: 0.62098875e-6,
  J3: -0.253881e-5,
  QOMS2T: 1.88027916e-9,
  S: 1.01222928,
  XKMPER: 6378.135,
  AE: 1,
});

const { KE, CK2, CK4, J3, QOMS2T, S, XKMPER, AE } = WGS72;
const TOTHRD = 2 / 3;
const DEG = Math.PI / 180;
const KEPLER_STEPS = 10;
const KEPLER_TOL = 1e-9;

export type Vec3 = readonly [number, number, number];

/** Position (km) and velocity (km/s) in the report's inertial frame. */
export interface PosVel {
  readonly pos: Vec3;
  readonly vel: Vec3;
}

/** Everything computed once per element set and reused for every time. */
export interface Sgp4State {
  /** Epoch as a Julian day. */
  readonly epoch: number;
  readonly bstar: number;
  readonly incl: number;
  readonly node0: number;
  readonly ecc: number;
  readonly omega0: number;
  readonly m0: number;
  readonly xnodp: number;
  readonly aodp: number;
  readonly simple: boolean;
  readonly eta: number;
  readonly cosio: number;
  readonly sinio: number;
  readonly x3thm1: number;
  readonly x1mth2: number;
  readonly x7thm1: number;
  readonly c1: number;
  readonly c4: number;
  readonly c5: number;
  readonly xmdot: number;
  readonly omgdot: number;
  readonly xnodot: number;
  readonly omgcof: number;
  readonly xmcof: number;
  readonly xnodcf: number;
  readonly t2cof: number;
  readonly xlcof: number;
  readonly aycof: number;
  readonly delmo: number;
  readonly sinmo: number;
  readonly d2: number;
  readonly d3: number;
  readonly d4: number;
  readonly t3cof: number;
  readonly t4cof: number;
  readonly t5cof: number;
}

/** BSTAR: five digits with an implied leading point (sign in column 54), times ten to the power in columns 60-61. */
function bstarOf(l1: string): number {
  const digits = cols(l1, 55, 59).replace(/\D/g, '');
  if (digits === '') return 0;
  const exp = cols(l1, 61, 61);
  const e = exp >= '0' && exp <= '9' ? exp : '0';
  const v = Number(`.${digits}e${cols(l1, 60, 60) === '-' ? '-' : ''}${e}`);
  return cols(l1, 54, 54) === '-' ? -v : v;
}

/** The propagator state of an element set, or undefined for an orbit that is not near-Earth. */
export function sgp4Init(l1: string, l2: string): Sgp4State | undefined {
  const revs = meanMotion(l2);
  if (!(revs >= MIN_REVS)) return undefined;

  const epoch = jdOf(epochYear(l1), 1, 1) - 1 + epochDay(l1);
  const bstar = bstarOf(l1);
  const incl = decField(cols(l2, 9, 16)) * DEG;
  const node0 = decField(cols(l2, 18, 25)) * DEG;
  const ecc = decField('.' + cols(l2, 27, 33));
  const omega0 = decField(cols(l2, 35, 42)) * DEG;
  const m0 = decField(cols(l2, 44, 51)) * DEG;
  const xno = (revs * TWO_PI) / 1440;

  // Recover the original mean motion and semi-major axis from the elements.
  const a1 = (KE / xno) ** TOTHRD;
  const cosio = Math.cos(incl);
  const theta2 = cosio * cosio;
  const x3thm1 = 3 * theta2 - 1;
  const eosq = ecc * ecc;
  const betao2 = 1 - eosq;
  const betao = Math.sqrt(betao2);
  const del1 = (1.5 * CK2 * x3thm1) / (a1 * a1 * betao * betao2);
  const ao = a1 * (1 - del1 * (0.5 * TOTHRD + del1 * (1 + (134 / 81) * del1)));
  const delo = (1.5 * CK2 * x3thm1) / (ao * ao * betao * betao2);
  const xnodp = xno / (1 + delo);
  const aodp = ao / (1 - delo);

  // Below 220 km perigee the higher drag terms are left out.
  const simple = aodp * (1 - ecc) / AE < 220 / XKMPER + AE;

  // Below 156 km perigee the atmosphere's s and (q0 - s)^4 follow the perigee.
  let s4 = S;
  let qoms24 = QOMS2T;
  const perigee = (aodp * (1 - ecc) - AE) * XKMPER;
  if (perigee < 156) {
    let sk = perigee - 78;
    if (perigee < 98) sk = 20;
    qoms24 = (((120 - sk) * AE) / XKMPER) ** 4;
    s4 = sk / XKMPER + AE;
  }

  const pinvsq = 1 / (aodp * aodp * betao2 * betao2);
  const tsi = 1 / (aodp - s4);
  const eta = aodp * ecc * tsi;
  const etasq = eta * eta;
  const eeta = ecc * eta;
  const psisq = Math.abs(1 - etasq);
  const coef = qoms24 * tsi ** 4;
  const coef1 = coef / psisq ** 3.5;
  const c2 =
    coef1 *
    xnodp *
    (aodp * (1 + 1.5 * etasq + eeta * (4 + etasq)) +
      ((0.75 * CK2 * tsi) / psisq) * x3thm1 * (8 + 3 * etasq * (8 + etasq)));
  const c1 = bstar * c2;
  const sinio = Math.sin(incl);
  const a3ovk2 = (-J3 / CK2) * AE ** 3;
  const round = ecc <= 1e-4; // a near-circular orbit has no J3 and mean anomaly drag terms
  const c3 = round ? 0 : (coef * tsi * a3ovk2 * xnodp * AE * sinio) / ecc;
  const x1mth2 = 1 - theta2;
  const c4 =
    2 *
    xnodp *
    coef1 *
    aodp *
    betao2 *
    (eta * (2 + 0.5 * etasq) +
      ecc * (0.5 + 2 * etasq) -
      ((2 * CK2 * tsi) / (aodp * psisq)) *
        (-3 * x3thm1 * (1 - 2 * eeta + etasq * (1.5 - 0.5 * eeta)) +
          0.75 * x1mth2 * (2 * etasq - eeta * (1 + etasq)) * Math.cos(2 * omega0)));
  const c5 = 2 * coef1 * aodp * betao2 * (1 + 2.75 * (etasq + eeta) + eeta * etasq);
  const theta4 = theta2 * theta2;
  const temp1 = 3 * CK2 * pinvsq * xnodp;
  const temp2 = temp1 * CK2 * pinvsq;
  const temp3 = 1.25 * CK4 * pinvsq * pinvsq * xnodp;
  const xmdot =
    xnodp + 0.5 * temp1 * betao * x3thm1 + 0.0625 * temp2 * betao * (13 - 78 * theta2 + 137 * theta4);
  const x1m5th = 1 - 5 * theta2;
  const omgdot =
    -0.5 * temp1 * x1m5th +
    0.0625 * temp2 * (7 - 114 * theta2 + 395 * theta4) +
    temp3 * (3 - 36 * theta2 + 49 * theta4);
  const xhdot1 = -temp1 * cosio;
  const xnodot = xhdot1 + (0.5 * temp2 * (4 - 19 * theta2) + 2 * temp3 * (3 - 7 * theta2)) * cosio;
  const omgcof = bstar * c3 * Math.cos(omega0);
  const xmcof = round ? 0 : (-TOTHRD * coef * bstar * AE) / eeta;
  const xnodcf = 3.5 * betao2 * xhdot1 * c1;
  const t2cof = 1.5 * c1;
  const xlcof = (0.125 * a3ovk2 * sinio * (3 + 5 * cosio)) / (1 + cosio);
  const aycof = 0.25 * a3ovk2 * sinio;
  const delmo = (1 + eta * Math.cos(m0)) ** 3;
  const sinmo = Math.sin(m0);
  const x7thm1 = 7 * theta2 - 1;

  let d2 = 0;
  let d3 = 0;
  let d4 = 0;
  let t3cof = 0;
  let t4cof = 0;
  let t5cof = 0;
  if (!simple) {
    const c1sq = c1 * c1;
    d2 = 4 * aodp * tsi * c1sq;
    const temp = (d2 * tsi * c1) / 3;
    d3 = (17 * aodp + s4) * temp;
    d4 = 0.5 * temp * aodp * tsi * (221 * aodp + 31 * s4) * c1;
    t3cof = d2 + 2 * c1sq;
    t4cof = 0.25 * (3 * d3 + c1 * (12 * d2 + 10 * c1sq));
    t5cof = 0.2 * (3 * d4 + 12 * c1 * d3 + 6 * d2 * d2 + 15 * c1sq * (2 * d2 + c1sq));
  }

  return {
    epoch, bstar, incl, node0, ecc, omega0, m0, xnodp, aodp, simple, eta, cosio, sinio,
    x3thm1, x1mth2, x7thm1, c1, c4, c5, xmdot, omgdot, xnodot, omgcof, xmcof, xnodcf,
    t2cof, xlcof, aycof, delmo, sinmo, d2, d3, d4, t3cof, t4cof, t5cof,
  };
}

/** Position (km) and velocity (km/s) at `tsince` minutes after the set's epoch. */
export function sgp4(st: Sgp4State, tsince: number): PosVel {
  // Secular gravity and atmospheric drag.
  const xmdf = st.m0 + st.xmdot * tsince;
  const omgadf = st.omega0 + st.omgdot * tsince;
  const xnoddf = st.node0 + st.xnodot * tsince;
  let omega = omgadf;
  let xmp = xmdf;
  const tsq = tsince * tsince;
  const xnode = xnoddf + st.xnodcf * tsq;
  let tempa = 1 - st.c1 * tsince;
  let tempe = st.bstar * st.c4 * tsince;
  let templ = st.t2cof * tsq;
  if (!st.simple) {
    const delomg = st.omgcof * tsince;
    const delm = st.xmcof * ((1 + st.eta * Math.cos(xmdf)) ** 3 - st.delmo);
    const temp = delomg + delm;
    xmp = xmdf + temp;
    omega = omgadf - temp;
    const tcube = tsq * tsince;
    const tfour = tsince * tcube;
    tempa = tempa - st.d2 * tsq - st.d3 * tcube - st.d4 * tfour;
    tempe = tempe + st.bstar * st.c5 * (Math.sin(xmp) - st.sinmo);
    templ = templ + st.t3cof * tcube + tfour * (st.t4cof + tsince * st.t5cof);
  }
  const a = st.aodp * tempa * tempa;
  const e = Math.max(st.ecc - tempe, 1e-6);
  const xl = xmp + omega + xnode + st.xnodp * templ;
  const beta = Math.sqrt(1 - e * e);
  const xn = KE / a ** 1.5;

  // Long-period periodics.
  const axn = e * Math.cos(omega);
  let temp = 1 / (a * beta * beta);
  const xll = temp * st.xlcof * axn;
  const aynl = temp * st.aycof;
  const xlt = xl + xll;
  const ayn = e * Math.sin(omega) + aynl;

  // Kepler's equation.
  const capu = fmod(xlt - xnode, TWO_PI);
  let epw = capu;
  let sinepw = 0;
  let cosepw = 0;
  let temp3 = 0;
  let temp4 = 0;
  let temp5 = 0;
  let temp6 = 0;
  for (let i = 0; i < KEPLER_STEPS; i++) {
    const prev = epw;
    sinepw = Math.sin(prev);
    cosepw = Math.cos(prev);
    temp3 = axn * sinepw;
    temp4 = ayn * cosepw;
    temp5 = axn * cosepw;
    temp6 = ayn * sinepw;
    epw = (capu - temp4 + temp3 - prev) / (1 - temp5 - temp6) + prev;
    if (Math.abs(epw - prev) <= KEPLER_TOL) break;
  }

  // Short-period preliminary quantities.
  const ecose = temp5 + temp6;
  const esine = temp3 - temp4;
  const elsq = axn * axn + ayn * ayn;
  temp = 1 - elsq;
  const pl = a * temp;
  const r = a * (1 - ecose);
  let t1 = 1 / r;
  const rdot = KE * Math.sqrt(a) * esine * t1;
  const rfdot = KE * Math.sqrt(pl) * t1;
  let t2 = a * t1;
  const betal = Math.sqrt(temp);
  const t3 = 1 / (1 + betal);
  const cosu = t2 * (cosepw - axn + ayn * esine * t3);
  const sinu = t2 * (sinepw - ayn - axn * esine * t3);
  const u = Math.atan2(sinu, cosu);
  const sin2u = 2 * sinu * cosu;
  const cos2u = 2 * cosu * cosu - 1;
  temp = 1 / pl;
  t1 = CK2 * temp;
  t2 = t1 * temp;

  // Short periodics.
  const rk = r * (1 - 1.5 * t2 * betal * st.x3thm1) + 0.5 * t1 * st.x1mth2 * cos2u;
  const uk = u - 0.25 * t2 * st.x7thm1 * sin2u;
  const xnodek = xnode + 1.5 * t2 * st.cosio * sin2u;
  const xinck = st.incl + 1.5 * t2 * st.cosio * st.sinio * cos2u;
  const rdotk = rdot - xn * t1 * st.x1mth2 * sin2u;
  const rfdotk = rfdot + xn * t1 * (st.x1mth2 * cos2u + 1.5 * st.x3thm1);

  // Orientation vectors.
  const sinuk = Math.sin(uk);
  const cosuk = Math.cos(uk);
  const sinik = Math.sin(xinck);
  const cosik = Math.cos(xinck);
  const sinnok = Math.sin(xnodek);
  const cosnok = Math.cos(xnodek);
  const xmx = -sinnok * cosik;
  const xmy = cosnok * cosik;
  const ux = xmx * sinuk + cosnok * cosuk;
  const uy = xmy * sinuk + sinnok * cosuk;
  const uz = sinik * sinuk;
  const vx = xmx * cosuk - cosnok * sinuk;
  const vy = xmy * cosuk - sinnok * sinuk;
  const vz = sinik * cosuk;

  const km = XKMPER;
  const kms = XKMPER / 60;
  return {
    pos: [rk * ux * km, rk * uy * km, rk * uz * km],
    vel: [(rdotk * ux + rfdotk * vx) * kms, (rdotk * uy + rfdotk * vy) * kms, (rdotk * uz + rfdotk * vz) * kms],
  };
}

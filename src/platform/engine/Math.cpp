#include "platform/engine/Math.h"

#include "platform/engine/Time.h"

#include <algorithm>
#include <cassert>
#include <climits>

namespace engine {
namespace {

constexpr double kDeg2RadD = 3.14159265358979323846 / 180.0;
constexpr double kRad2DegD = 180.0 / 3.14159265358979323846;

int SaturatingInt(double v) {
    if (std::isnan(v)) return 0;
    if (v >= static_cast<double>(INT_MAX)) return INT_MAX;
    if (v <= static_cast<double>(INT_MIN)) return INT_MIN;
    return static_cast<int>(v);
}

// Wraps degrees into [0, 360) without ever returning 360 through rounding.
float WrapDegrees(double v) {
    double r = std::fmod(v, 360.0);
    if (r < 0.0) r += 360.0;
    float f = static_cast<float>(r);
    if (f >= 360.0f || f == 0.0f) f = 0.0f;  // also turns -0 into 0
    return f;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Mathf
// ---------------------------------------------------------------------------------------------
float Mathf::Round(float f) { return std::nearbyint(f); }
int Mathf::RoundToInt(float f) { return SaturatingInt(std::nearbyint(static_cast<double>(f))); }
int Mathf::FloorToInt(float f) { return SaturatingInt(std::floor(static_cast<double>(f))); }
int Mathf::CeilToInt(float f) { return SaturatingInt(std::ceil(static_cast<double>(f))); }
int Mathf::ToIntTruncated(float f) { return SaturatingInt(std::trunc(static_cast<double>(f))); }

float Mathf::LerpAngle(float a, float b, float t) {
    float num = Repeat(b - a, 360.0f);
    if (num > 180.0f) num -= 360.0f;
    return a + num * Clamp01(t);
}

float Mathf::InverseLerp(float a, float b, float value) {
    if (a != b) return Clamp01((value - a) / (b - a));
    return 0.0f;
}

float Mathf::MoveTowards(float current, float target, float maxDelta) {
    if (std::fabs(target - current) <= maxDelta) return target;
    return current + Sign(target - current) * maxDelta;
}

float Mathf::MoveTowardsAngle(float current, float target, float maxDelta) {
    target = current + DeltaAngle(current, target);
    return MoveTowards(current, target, maxDelta);
}

float Mathf::SmoothStep(float from, float to, float t) {
    t = Clamp01(t);
    t = -2.0f * t * t * t + 3.0f * t * t;
    return to * t + from * (1.0f - t);
}

float Mathf::SmoothDamp(float current, float target, float& currentVelocity, float smoothTime, float maxSpeed,
                        float deltaTime) {
    smoothTime = Max(0.0001f, smoothTime);
    float omega = 2.0f / smoothTime;
    float x = omega * deltaTime;
    float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = current - target;
    float originalTarget = target;
    float maxChange = maxSpeed * smoothTime;
    change = Clamp(change, -maxChange, maxChange);
    target = current - change;
    float temp = (currentVelocity + omega * change) * deltaTime;
    currentVelocity = (currentVelocity - omega * temp) * decay;
    float output = target + (change + temp) * decay;
    // Never overshoot the target.
    if ((originalTarget - current > 0.0f) == (output > originalTarget)) {
        output = originalTarget;
        currentVelocity = deltaTime > 0.0f ? (output - originalTarget) / deltaTime : 0.0f;
    }
    return output;
}

float Mathf::SmoothDampAngle(float current, float target, float& currentVelocity, float smoothTime, float maxSpeed,
                             float deltaTime) {
    target = current + DeltaAngle(current, target);
    return SmoothDamp(current, target, currentVelocity, smoothTime, maxSpeed, deltaTime);
}

float Mathf::SmoothDamp(float current, float target, float& currentVelocity, float smoothTime, float maxSpeed) {
    return SmoothDamp(current, target, currentVelocity, smoothTime, maxSpeed, Time::deltaTime());
}

float Mathf::SmoothDampAngle(float current, float target, float& currentVelocity, float smoothTime, float maxSpeed) {
    return SmoothDampAngle(current, target, currentVelocity, smoothTime, maxSpeed, Time::deltaTime());
}

float Mathf::PingPong(float t, float length) {
    t = Repeat(t, length * 2.0f);
    return length - std::fabs(t - length);
}

float Mathf::DeltaAngle(float current, float target) {
    float num = Repeat(target - current, 360.0f);
    if (num > 180.0f) num -= 360.0f;
    return num;
}

bool Mathf::Approximately(float a, float b) {
    return std::fabs(b - a) < Max(1e-6f * Max(std::fabs(a), std::fabs(b)), Epsilon * 8.0f);
}

int Mathf::NextPowerOfTwo(int value) {
    if (value <= 0) return 0;
    if (value > (1 << 30)) return 1 << 30;
    int p = 1;
    while (p < value) p <<= 1;
    return p;
}

int Mathf::ClosestPowerOfTwo(int value) {
    int next = NextPowerOfTwo(value);
    int prev = next >> 1;
    if (value - prev < next - value) return prev;
    return next;
}

// ---------------------------------------------------------------------------------------------
// Vector2
// ---------------------------------------------------------------------------------------------
Vector2 Vector2::normalized() const {
    float m = magnitude();
    if (m > 1e-5f) return *this / m;
    return zero;
}

float Vector2::Distance(const Vector2& a, const Vector2& b) { return (a - b).magnitude(); }

float Vector2::Angle(const Vector2& from, const Vector2& to) {
    return std::acos(Mathf::Clamp(Dot(from.normalized(), to.normalized()), -1.0f, 1.0f)) * Mathf::Rad2Deg;
}

Vector2 Vector2::Lerp(const Vector2& a, const Vector2& b, float t) { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }
Vector2 Vector2::LerpUnclamped(const Vector2& a, const Vector2& b, float t) {
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
}

Vector2 Vector2::MoveTowards(const Vector2& current, const Vector2& target, float maxDistanceDelta) {
    Vector2 d = target - current;
    float m = d.magnitude();
    if (m <= maxDistanceDelta || m == 0.0f) return target;
    return current + d / m * maxDistanceDelta;
}

Vector2 Vector2::ClampMagnitude(const Vector2& v, float maxLength) {
    if (v.sqrMagnitude() > maxLength * maxLength) return v.normalized() * maxLength;
    return v;
}

Vector2 Vector2::Min(const Vector2& a, const Vector2& b) { return {std::min(a.x, b.x), std::min(a.y, b.y)}; }
Vector2 Vector2::Max(const Vector2& a, const Vector2& b) { return {std::max(a.x, b.x), std::max(a.y, b.y)}; }
Vector2 Vector2::Reflect(const Vector2& direction, const Vector2& normal) {
    return -2.0f * Dot(normal, direction) * normal + direction;
}

// ---------------------------------------------------------------------------------------------
// Vector3
// ---------------------------------------------------------------------------------------------



float Vector3::Angle(const Vector3& from, const Vector3& to) {
    return std::acos(Mathf::Clamp(Dot(from.normalized(), to.normalized()), -1.0f, 1.0f)) * Mathf::Rad2Deg;
}


namespace {
// An axis perpendicular to v (v not zero).
Vector3 AnyPerpendicular(const Vector3& v) {
    Vector3 axis = Vector3::Cross(Vector3::right, v);
    if (axis.sqrMagnitude() < 1e-8f) axis = Vector3::Cross(Vector3::up, v);
    return axis.normalized();
}
}  // namespace

Vector3 Vector3::Slerp(const Vector3& a, const Vector3& b, float t) {
    t = Mathf::Clamp01(t);
    float ma = a.magnitude(), mb = b.magnitude();
    if (ma < 1e-5f || mb < 1e-5f) return LerpUnclamped(a, b, t);
    Vector3 na = a / ma, nb = b / mb;
    float dot = Mathf::Clamp(Dot(na, nb), -1.0f, 1.0f);
    float angle = std::acos(dot);
    float length = ma + (mb - ma) * t;
    if (angle < 1e-5f) return LerpUnclamped(a, b, t);
    Vector3 axis = Cross(na, nb);
    if (axis.sqrMagnitude() < 1e-10f) axis = AnyPerpendicular(na);
    Vector3 dir = Quaternion::AngleAxis(angle * t * Mathf::Rad2Deg, axis) * na;
    return dir * length;
}

Vector3 Vector3::MoveTowards(const Vector3& current, const Vector3& target, float maxDistanceDelta) {
    Vector3 d = target - current;
    float m = d.magnitude();
    if (m <= maxDistanceDelta || m == 0.0f) return target;
    return current + d / m * maxDistanceDelta;
}

Vector3 Vector3::RotateTowards(const Vector3& current, const Vector3& target, float maxRadiansDelta,
                               float maxMagnitudeDelta) {
    float mc = current.magnitude(), mt = target.magnitude();
    if (mc < 1e-5f || mt < 1e-5f) return MoveTowards(current, target, maxMagnitudeDelta);
    Vector3 nc = current / mc, nt = target / mt;
    float angle = std::acos(Mathf::Clamp(Dot(nc, nt), -1.0f, 1.0f));
    float length = Mathf::MoveTowards(mc, mt, maxMagnitudeDelta);
    if (angle <= maxRadiansDelta) return nt * length;
    Vector3 axis = Cross(nc, nt);
    if (axis.sqrMagnitude() < 1e-10f) axis = AnyPerpendicular(nc);
    return (Quaternion::AngleAxis(maxRadiansDelta * Mathf::Rad2Deg, axis) * nc) * length;
}

Vector3 Vector3::SmoothDamp(const Vector3& current, const Vector3& targetIn, Vector3& currentVelocity,
                            float smoothTime, float maxSpeed, float deltaTime) {
    smoothTime = Mathf::Max(0.0001f, smoothTime);
    float omega = 2.0f / smoothTime;
    float x = omega * deltaTime;
    float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    Vector3 change = ClampMagnitude(current - targetIn, maxSpeed * smoothTime);
    Vector3 target = current - change;
    Vector3 temp = (currentVelocity + omega * change) * deltaTime;
    currentVelocity = (currentVelocity - omega * temp) * decay;
    Vector3 output = target + (change + temp) * decay;
    // Never overshoot the target.
    if (Dot(targetIn - current, output - targetIn) > 0.0f) {
        output = targetIn;
        currentVelocity = zero;
    }
    return output;
}

Vector3 Vector3::SmoothDamp(const Vector3& current, const Vector3& target, Vector3& currentVelocity,
                            float smoothTime, float maxSpeed) {
    return SmoothDamp(current, target, currentVelocity, smoothTime, maxSpeed, Time::deltaTime());
}

Vector3 Vector3::ClampMagnitude(const Vector3& v, float maxLength) {
    if (v.sqrMagnitude() > maxLength * maxLength) return v.normalized() * maxLength;
    return v;
}

Vector3 Vector3::Project(const Vector3& v, const Vector3& onNormal) {
    float sqr = Dot(onNormal, onNormal);
    if (sqr < Mathf::Epsilon) return zero;
    return onNormal * Dot(v, onNormal) / sqr;
}

Vector3 Vector3::ProjectOnPlane(const Vector3& v, const Vector3& planeNormal) { return v - Project(v, planeNormal); }

Vector3 Vector3::Reflect(const Vector3& direction, const Vector3& normal) {
    return -2.0f * Dot(normal, direction) * normal + direction;
}

Vector3 Vector3::Min(const Vector3& a, const Vector3& b) {
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::min(a.z, b.z)};
}
Vector3 Vector3::Max(const Vector3& a, const Vector3& b) {
    return {std::max(a.x, b.x), std::max(a.y, b.y), std::max(a.z, b.z)};
}

// ---------------------------------------------------------------------------------------------
// Vector4
// ---------------------------------------------------------------------------------------------
Vector4 Vector4::normalized() const {
    float m = magnitude();
    if (m > 1e-5f) return *this / m;
    return zero;
}

float Vector4::Distance(const Vector4& a, const Vector4& b) { return (a - b).magnitude(); }

Vector4 Vector4::Lerp(const Vector4& a, const Vector4& b, float t) {
    t = Mathf::Clamp01(t);
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t, a.w + (b.w - a.w) * t};
}

Vector4 Vector4::MoveTowards(const Vector4& current, const Vector4& target, float maxDistanceDelta) {
    Vector4 d = target - current;
    float m = d.magnitude();
    if (m <= maxDistanceDelta || m == 0.0f) return target;
    return current + d / m * maxDistanceDelta;
}

// ---------------------------------------------------------------------------------------------
// Quaternion
// ---------------------------------------------------------------------------------------------

Quaternion Quaternion::Euler(float x, float y, float z) {
    // q = qy * qx * qz, computed in double so that round trips stay tight.
    double hx = x * kDeg2RadD * 0.5, hy = y * kDeg2RadD * 0.5, hz = z * kDeg2RadD * 0.5;
    double cx = std::cos(hx), sx = std::sin(hx);
    double cy = std::cos(hy), sy = std::sin(hy);
    double cz = std::cos(hz), sz = std::sin(hz);
    // qx * qz
    double ax = sx * cz, ay = -sx * sz, az = cx * sz, aw = cx * cz;
    // qy * (qx * qz), with qy = (0, sy, 0, cy)
    double rx = cy * ax + sy * az;
    double ry = cy * ay + sy * aw;
    double rz = cy * az - sy * ax;
    double rw = cy * aw - sy * ay;
    return {static_cast<float>(rx), static_cast<float>(ry), static_cast<float>(rz), static_cast<float>(rw)};
}

Vector3 Quaternion::eulerAngles() const {
    double qx = x, qy = y, qz = z, qw = w;
    double n = std::sqrt(qx * qx + qy * qy + qz * qz + qw * qw);
    if (n < 1e-12) return Vector3::zero;
    qx /= n, qy /= n, qz /= n, qw /= n;
    double m00 = 1 - 2 * (qy * qy + qz * qz);
    double m02 = 2 * (qx * qz + qw * qy);
    double m10 = 2 * (qx * qy + qw * qz);
    double m11 = 1 - 2 * (qx * qx + qz * qz);
    double m12 = 2 * (qy * qz - qw * qx);
    double m20 = 2 * (qx * qz - qw * qy);
    double m22 = 1 - 2 * (qx * qx + qy * qy);
    // R = Ry * Rx * Rz: m12 = -sin x, (m10, m11) = cos x (sin z, cos z), (m02, m22) = cos x (sin y, cos y).
    double cosX = std::sqrt(m10 * m10 + m11 * m11);
    double ex = std::atan2(-m12, cosX);
    double ey, ez;
    if (cosX > 1e-6) {
        ey = std::atan2(m02, m22);
        ez = std::atan2(m10, m11);
    } else {
        ey = std::atan2(-m20, m00);
        ez = 0.0;
    }
    return {WrapDegrees(ex * kRad2DegD), WrapDegrees(ey * kRad2DegD), WrapDegrees(ez * kRad2DegD)};
}

void Quaternion::ToAngleAxis(float& angle, Vector3& axis) const {
    Quaternion q = Normalize(*this);
    float cw = Mathf::Clamp(q.w, -1.0f, 1.0f);
    angle = 2.0f * std::acos(cw) * Mathf::Rad2Deg;
    float s = std::sqrt(1.0f - cw * cw);
    if (s < 1e-6f) {
        axis = Vector3::right;
    } else {
        axis = Vector3(q.x / s, q.y / s, q.z / s);
    }
}

Quaternion Quaternion::AngleAxis(float angle, const Vector3& axisIn) {
    Vector3 axis = axisIn.normalized();
    if (axis.sqrMagnitude() == 0.0f) return identity;
    double half = angle * kDeg2RadD * 0.5;
    float s = static_cast<float>(std::sin(half));
    return {axis.x * s, axis.y * s, axis.z * s, static_cast<float>(std::cos(half))};
}

namespace {
// Quaternion of the rotation whose columns are the given orthonormal basis.
Quaternion FromBasis(const Vector3& xAxis, const Vector3& yAxis, const Vector3& zAxis) {
    double m00 = xAxis.x, m01 = yAxis.x, m02 = zAxis.x;
    double m10 = xAxis.y, m11 = yAxis.y, m12 = zAxis.y;
    double m20 = xAxis.z, m21 = yAxis.z, m22 = zAxis.z;
    double trace = m00 + m11 + m22;
    double qx, qy, qz, qw;
    if (trace > 0.0) {
        double s = 0.5 / std::sqrt(trace + 1.0);
        qw = 0.25 / s;
        qx = (m21 - m12) * s;
        qy = (m02 - m20) * s;
        qz = (m10 - m01) * s;
    } else if (m00 > m11 && m00 > m22) {
        double s = 2.0 * std::sqrt(1.0 + m00 - m11 - m22);
        qw = (m21 - m12) / s;
        qx = 0.25 * s;
        qy = (m01 + m10) / s;
        qz = (m02 + m20) / s;
    } else if (m11 > m22) {
        double s = 2.0 * std::sqrt(1.0 + m11 - m00 - m22);
        qw = (m02 - m20) / s;
        qx = (m01 + m10) / s;
        qy = 0.25 * s;
        qz = (m12 + m21) / s;
    } else {
        double s = 2.0 * std::sqrt(1.0 + m22 - m00 - m11);
        qw = (m10 - m01) / s;
        qx = (m02 + m20) / s;
        qy = (m12 + m21) / s;
        qz = 0.25 * s;
    }
    return Quaternion::Normalize({static_cast<float>(qx), static_cast<float>(qy), static_cast<float>(qz),
                                  static_cast<float>(qw)});
}
}  // namespace

Quaternion Quaternion::LookRotation(const Vector3& forward, const Vector3& up) {
    Vector3 zAxis = forward.normalized();
    if (zAxis.sqrMagnitude() == 0.0f) return identity;
    Vector3 xAxis = Vector3::Cross(up, zAxis);
    if (xAxis.sqrMagnitude() < 1e-10f) return FromToRotation(Vector3::forward, zAxis);
    xAxis = xAxis.normalized();
    Vector3 yAxis = Vector3::Cross(zAxis, xAxis);
    return FromBasis(xAxis, yAxis, zAxis);
}

Quaternion Quaternion::FromToRotation(const Vector3& fromIn, const Vector3& toIn) {
    Vector3 from = fromIn.normalized(), to = toIn.normalized();
    if (from.sqrMagnitude() == 0.0f || to.sqrMagnitude() == 0.0f) return identity;
    float d = Vector3::Dot(from, to);
    if (d >= 1.0f - 1e-6f) return identity;
    if (d <= -1.0f + 1e-6f) return AngleAxis(180.0f, AnyPerpendicular(from));
    Vector3 axis = Vector3::Cross(from, to);
    return Normalize({axis.x, axis.y, axis.z, 1.0f + d});
}


float Quaternion::Angle(const Quaternion& a, const Quaternion& b) {
    // From the relative rotation conj(a) * b with atan2, in double: acos of the dot product
    // loses small angles (a rotation compared with itself would give 0.04 degrees).
    double ax = -a.x, ay = -a.y, az = -a.z, aw = a.w;
    double rx = aw * b.x + ax * b.w + ay * b.z - az * b.y;
    double ry = aw * b.y + ay * b.w + az * b.x - ax * b.z;
    double rz = aw * b.z + az * b.w + ax * b.y - ay * b.x;
    double rw = aw * b.w - ax * b.x - ay * b.y - az * b.z;
    double v = std::sqrt(rx * rx + ry * ry + rz * rz);
    return static_cast<float>(2.0 * std::atan2(v, std::fabs(rw)) * kRad2DegD);
}

Quaternion Quaternion::Slerp(const Quaternion& a, const Quaternion& b, float t) {
    return SlerpUnclamped(a, b, Mathf::Clamp01(t));
}

Quaternion Quaternion::SlerpUnclamped(const Quaternion& a, const Quaternion& bIn, float t) {
    Quaternion b = bIn;
    float d = Dot(a, b);
    if (d < 0.0f) {  // the shorter way round
        b = {-b.x, -b.y, -b.z, -b.w};
        d = -d;
    }
    if (d > 0.9995f) return LerpUnclamped(a, b, t);
    float theta = std::acos(Mathf::Clamp(d, -1.0f, 1.0f));
    float s = std::sin(theta);
    float wa = std::sin((1.0f - t) * theta) / s;
    float wb = std::sin(t * theta) / s;
    return Normalize({a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb, a.w * wa + b.w * wb});
}

Quaternion Quaternion::Lerp(const Quaternion& a, const Quaternion& b, float t) {
    return LerpUnclamped(a, b, Mathf::Clamp01(t));
}

Quaternion Quaternion::LerpUnclamped(const Quaternion& a, const Quaternion& b, float t) {
    float sign = Dot(a, b) < 0.0f ? -1.0f : 1.0f;
    float u = 1.0f - t;
    return Normalize({a.x * u + b.x * sign * t, a.y * u + b.y * sign * t, a.z * u + b.z * sign * t,
                      a.w * u + b.w * sign * t});
}

Quaternion Quaternion::RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegreesDelta) {
    float angle = Angle(from, to);
    if (angle == 0.0f) return to;
    return SlerpUnclamped(from, to, Mathf::Min(1.0f, maxDegreesDelta / angle));
}


// ---------------------------------------------------------------------------------------------
// Matrix4x4
// ---------------------------------------------------------------------------------------------


float Matrix4x4::determinant() const {
    const Matrix4x4& m = *this;
    double a = m.m00, b = m.m01, c = m.m02, d = m.m03;
    double e = m.m10, f = m.m11, g = m.m12, h = m.m13;
    double i = m.m20, j = m.m21, k = m.m22, l = m.m23;
    double mm = m.m30, n = m.m31, o = m.m32, p = m.m33;
    double kp_lo = k * p - l * o, jp_ln = j * p - l * n, jo_kn = j * o - k * n;
    double ip_lm = i * p - l * mm, io_km = i * o - k * mm, in_jm = i * n - j * mm;
    return static_cast<float>(a * (f * kp_lo - g * jp_ln + h * jo_kn) - b * (e * kp_lo - g * ip_lm + h * io_km) +
                              c * (e * jp_ln - f * ip_lm + h * in_jm) - d * (e * jo_kn - f * io_km + g * in_jm));
}



Matrix4x4 Matrix4x4::Ortho(float left, float right, float bottom, float top, float zNear, float zFar) {
    Matrix4x4 m = identity;
    m.m00 = 2.0f / (right - left);
    m.m11 = 2.0f / (top - bottom);
    m.m22 = -2.0f / (zFar - zNear);
    m.m03 = -(right + left) / (right - left);
    m.m13 = -(top + bottom) / (top - bottom);
    m.m23 = -(zFar + zNear) / (zFar - zNear);
    return m;
}

Matrix4x4 Matrix4x4::Perspective(float fovDegrees, float aspect, float zNear, float zFar) {
    float f = 1.0f / std::tan(fovDegrees * Mathf::Deg2Rad * 0.5f);
    Matrix4x4 m;
    m.m00 = f / aspect;
    m.m11 = f;
    m.m22 = (zFar + zNear) / (zNear - zFar);
    m.m23 = 2.0f * zFar * zNear / (zNear - zFar);
    m.m32 = -1.0f;
    return m;
}

// ---------------------------------------------------------------------------------------------
// Color, Color32
// ---------------------------------------------------------------------------------------------
float Color::maxColorComponent() const { return std::max(std::max(r, g), b); }

Color Color::Lerp(const Color& a, const Color& b, float t) { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }
Color Color::LerpUnclamped(const Color& a, const Color& b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

namespace {
uint8_t ToByte(float channel) { return static_cast<uint8_t>(Mathf::Clamp01(std::isnan(channel) ? 0.0f : channel) * 255.0f); }
uint8_t LerpByte(uint8_t a, uint8_t b, float t) { return static_cast<uint8_t>(a + (b - a) * t); }
}  // namespace

Color32::Color32(const Color& c) : r(ToByte(c.r)), g(ToByte(c.g)), b(ToByte(c.b)), a(ToByte(c.a)) {}

Color32 Color32::Lerp(const Color32& a, const Color32& b, float t) {
    t = Mathf::Clamp01(t);
    return {LerpByte(a.r, b.r, t), LerpByte(a.g, b.g, t), LerpByte(a.b, b.b, t), LerpByte(a.a, b.a, t)};
}

// ---------------------------------------------------------------------------------------------
// Rect
// ---------------------------------------------------------------------------------------------
bool Rect::Contains(const Vector2& p) const { return p.x >= xMin() && p.x < xMax() && p.y >= yMin() && p.y < yMax(); }

bool Rect::Contains(const Vector3& p, bool allowInverse) const {
    if (!allowInverse) return Contains(Vector2(p.x, p.y));
    bool inX = (width < 0.0f && p.x <= xMin() && p.x > xMax()) || (width >= 0.0f && p.x >= xMin() && p.x < xMax());
    bool inY = (height < 0.0f && p.y <= yMin() && p.y > yMax()) || (height >= 0.0f && p.y >= yMin() && p.y < yMax());
    return inX && inY;
}

namespace {
Rect OrderMinMax(Rect r) {
    if (r.xMin() > r.xMax()) r = Rect(r.xMax(), r.y, -r.width, r.height);
    if (r.yMin() > r.yMax()) r = Rect(r.x, r.yMax(), r.width, -r.height);
    return r;
}
}  // namespace

bool Rect::Overlaps(const Rect& otherIn, bool allowInverse) const {
    Rect self = *this, other = otherIn;
    if (allowInverse) {
        self = OrderMinMax(self);
        other = OrderMinMax(other);
    }
    return other.xMax() > self.xMin() && other.xMin() < self.xMax() && other.yMax() > self.yMin() &&
           other.yMin() < self.yMax();
}

// ---------------------------------------------------------------------------------------------
// Bounds
// ---------------------------------------------------------------------------------------------
void Bounds::SetMinMax(const Vector3& mn, const Vector3& mx) {
    extents = (mx - mn) * 0.5f;
    center = mn + extents;
}

bool Bounds::Contains(const Vector3& p) const {
    Vector3 mn = min(), mx = max();
    return p.x >= mn.x && p.x <= mx.x && p.y >= mn.y && p.y <= mx.y && p.z >= mn.z && p.z <= mx.z;
}

void Bounds::Encapsulate(const Vector3& point) { SetMinMax(Vector3::Min(min(), point), Vector3::Max(max(), point)); }

void Bounds::Encapsulate(const Bounds& other) {
    Encapsulate(other.center - other.extents);
    Encapsulate(other.center + other.extents);
}

void Bounds::Expand(float amount) {
    float h = amount * 0.5f;
    extents += Vector3(h, h, h);
}

void Bounds::Expand(const Vector3& amount) { extents += amount * 0.5f; }

bool Bounds::Intersects(const Bounds& o) const {
    Vector3 mn = min(), mx = max(), omn = o.min(), omx = o.max();
    return mn.x <= omx.x && mx.x >= omn.x && mn.y <= omx.y && mx.y >= omn.y && mn.z <= omx.z && mx.z >= omn.z;
}

Vector3 Bounds::ClosestPoint(const Vector3& p) const {
    Vector3 mn = min(), mx = max();
    return {std::clamp(p.x, mn.x, mx.x), std::clamp(p.y, mn.y, mx.y), std::clamp(p.z, mn.z, mx.z)};
}

float Bounds::SqrDistance(const Vector3& p) const { return (ClosestPoint(p) - p).sqrMagnitude(); }

}  // namespace engine

#pragma once
// Engine maths: vectors, quaternions, matrices, colours, rectangles, bounds and Mathf.
//
// Conventions (the engine the game was written for):
//   - left-handed coordinates: x right, y up, z forward;
//   - angles in degrees at the API, radians only inside;
//   - Euler angles are applied Z first, then X, then Y (Euler(x, y, z) = Ry * Rx * Rz);
//   - Lerp functions clamp t to [0, 1]; the *Unclamped forms do not;
//   - vector equality is approximate: two vectors are equal when their distance is below 1e-5
//     (squared distance below 1e-10); quaternions are equal when their dot product exceeds 0.999999;
//   - Matrix4x4 is column-major in memory and multiplies column vectors (M * v).
//
// Sections: Mathf, Vector2, Vector3, Vector4, Quaternion, Matrix4x4, Color, Color32, Rect, Bounds.
#include <cassert>
#include <cmath>
#include <cstdint>
#include <limits>

namespace engine {

struct Vector2;
struct Vector3;
struct Vector4;

// ---------------------------------------------------------------------------------------------
// Mathf: scalar helpers
// ---------------------------------------------------------------------------------------------
struct Mathf {
    static constexpr float PI = 3.14159274f;
    static constexpr float Infinity = std::numeric_limits<float>::infinity();
    static constexpr float NegativeInfinity = -std::numeric_limits<float>::infinity();
    static constexpr float Deg2Rad = PI * 2.0f / 360.0f;
    static constexpr float Rad2Deg = 1.0f / Deg2Rad;
    // The smallest positive float (a denormal), as the engine defines it.
    static constexpr float Epsilon = std::numeric_limits<float>::denorm_min();

    static float Sin(float f) { return std::sin(f); }
    static float Cos(float f) { return std::cos(f); }
    static float Tan(float f) { return std::tan(f); }
    static float Asin(float f) { return std::asin(f); }
    static float Acos(float f) { return std::acos(f); }
    static float Atan(float f) { return std::atan(f); }
    static float Atan2(float y, float x) { return std::atan2(y, x); }
    static float Sqrt(float f) { return std::sqrt(f); }
    static float Abs(float f) { return std::fabs(f); }
    static int Abs(int v) { return v < 0 ? -v : v; }
    static float Min(float a, float b) { return a < b ? a : b; }
    static int Min(int a, int b) { return a < b ? a : b; }
    static float Max(float a, float b) { return a > b ? a : b; }
    static int Max(int a, int b) { return a > b ? a : b; }
    static float Pow(float f, float p) { return std::pow(f, p); }
    static float Exp(float p) { return std::exp(p); }
    static float Log(float f) { return std::log(f); }
    static float Log(float f, float p) { return std::log(f) / std::log(p); }
    static float Log10(float f) { return std::log10(f); }
    static float Floor(float f) { return std::floor(f); }
    static float Ceil(float f) { return std::ceil(f); }
    // Nearest integer, halves to even (2.5 -> 2, 3.5 -> 4, -2.5 -> -2).
    static float Round(float f);
    // Integer forms saturate: NaN gives 0, values beyond the int range give INT_MIN / INT_MAX.
    static int RoundToInt(float f);
    static int FloorToInt(float f);
    static int CeilToInt(float f);
    // Float to int with truncation toward zero, range-checked like the forms above.
    static int ToIntTruncated(float f);
    // -1 for negative values, +1 otherwise (zero included).
    static float Sign(float f) { return f < 0.0f ? -1.0f : 1.0f; }

    static float Clamp(float value, float min, float max) {
        return value < min ? min : (value > max ? max : value);
    }
    static int Clamp(int value, int min, int max) { return value < min ? min : (value > max ? max : value); }
    static float Clamp01(float value) { return value < 0.0f ? 0.0f : (value > 1.0f ? 1.0f : value); }
    static float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
    static float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
    // Interpolates angles in degrees along the shorter way round.
    static float LerpAngle(float a, float b, float t);
    // Where value lies between a and b, clamped to [0, 1]; 0 when a == b.
    static float InverseLerp(float a, float b, float value);
    // Moves current toward target by at most maxDelta (a negative maxDelta moves away).
    static float MoveTowards(float current, float target, float maxDelta);
    // MoveTowards for angles in degrees, taking the shorter way round.
    static float MoveTowardsAngle(float current, float target, float maxDelta);
    // Hermite smoothing between from and to.
    static float SmoothStep(float from, float to, float t);
    // Spring-damper approach to target; currentVelocity is carried between calls.
    static float SmoothDamp(float current, float target, float& currentVelocity, float smoothTime,
                            float maxSpeed, float deltaTime);
    static float SmoothDampAngle(float current, float target, float& currentVelocity, float smoothTime,
                                 float maxSpeed, float deltaTime);
    // The same over this frame's Time::deltaTime.
    static float SmoothDamp(float current, float target, float& currentVelocity, float smoothTime,
                            float maxSpeed = Infinity);
    static float SmoothDampAngle(float current, float target, float& currentVelocity, float smoothTime,
                                 float maxSpeed = Infinity);
    // Loops t into [0, length).
    static float Repeat(float t, float length) { return t - std::floor(t / length) * length; }
    // Bounces t between 0 and length.
    static float PingPong(float t, float length);
    // Shortest signed difference target - current in degrees, in (-180, 180].
    static float DeltaAngle(float current, float target);
    // Equal within a relative tolerance of 1e-6 (or 8 * Epsilon near zero).
    static bool Approximately(float a, float b);
    static bool IsPowerOfTwo(int value) { return value > 0 && (value & (value - 1)) == 0; }
    static int NextPowerOfTwo(int value);
    static int ClosestPowerOfTwo(int value);
};

// ---------------------------------------------------------------------------------------------
// Vector2
// ---------------------------------------------------------------------------------------------
struct Vector2 {
    float x = 0.0f;
    float y = 0.0f;

    constexpr Vector2() = default;
    constexpr Vector2(float x_, float y_) : x(x_), y(y_) {}
    Vector2(const Vector3& v);  // drops z
    Vector2(const Vector4& v);  // drops z and w

    static const Vector2 zero, one, up, down, left, right;

    float& operator[](int i) { return i == 0 ? x : y; }
    float operator[](int i) const { return i == 0 ? x : y; }
    void Set(float nx, float ny) { x = nx, y = ny; }

    float magnitude() const { return std::sqrt(x * x + y * y); }
    float sqrMagnitude() const { return x * x + y * y; }
    Vector2 normalized() const;  // unit vector, or zero when the length is at most 1e-5
    void Normalize() { *this = normalized(); }

    static float Dot(const Vector2& a, const Vector2& b) { return a.x * b.x + a.y * b.y; }
    static float Distance(const Vector2& a, const Vector2& b);
    static float Angle(const Vector2& from, const Vector2& to);  // unsigned, degrees
    static Vector2 Lerp(const Vector2& a, const Vector2& b, float t);
    static Vector2 LerpUnclamped(const Vector2& a, const Vector2& b, float t);
    static Vector2 MoveTowards(const Vector2& current, const Vector2& target, float maxDistanceDelta);
    static Vector2 Scale(const Vector2& a, const Vector2& b) { return {a.x * b.x, a.y * b.y}; }
    static Vector2 ClampMagnitude(const Vector2& v, float maxLength);
    static Vector2 Min(const Vector2& a, const Vector2& b);
    static Vector2 Max(const Vector2& a, const Vector2& b);
    static Vector2 Reflect(const Vector2& direction, const Vector2& normal);
};

inline Vector2 operator+(const Vector2& a, const Vector2& b) { return {a.x + b.x, a.y + b.y}; }
inline Vector2 operator-(const Vector2& a, const Vector2& b) { return {a.x - b.x, a.y - b.y}; }
inline Vector2 operator-(const Vector2& a) { return {-a.x, -a.y}; }
inline Vector2 operator*(const Vector2& a, float d) { return {a.x * d, a.y * d}; }
inline Vector2 operator*(float d, const Vector2& a) { return {a.x * d, a.y * d}; }
inline Vector2 operator/(const Vector2& a, float d) { return {a.x / d, a.y / d}; }
inline Vector2& operator+=(Vector2& a, const Vector2& b) { return a = a + b; }
inline Vector2& operator-=(Vector2& a, const Vector2& b) { return a = a - b; }
inline Vector2& operator*=(Vector2& a, float d) { return a = a * d; }
inline Vector2& operator/=(Vector2& a, float d) { return a = a / d; }
// Approximate: distance below 1e-5.
inline bool operator==(const Vector2& a, const Vector2& b) { return (a - b).sqrMagnitude() < 9.99999944e-11f; }
inline bool operator!=(const Vector2& a, const Vector2& b) { return !(a == b); }

// ---------------------------------------------------------------------------------------------
// Vector3
// ---------------------------------------------------------------------------------------------
struct Vector3 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;

    constexpr Vector3() = default;
    constexpr Vector3(float x_, float y_, float z_) : x(x_), y(y_), z(z_) {}
    constexpr Vector3(float x_, float y_) : x(x_), y(y_), z(0.0f) {}
    constexpr Vector3(const Vector2& v) : x(v.x), y(v.y), z(0.0f) {}  // z = 0
    Vector3(const Vector4& v);                                          // drops w

    static const Vector3 zero, one, up, down, left, right, forward, back;

    float& operator[](int i) { return i == 0 ? x : (i == 1 ? y : z); }
    float operator[](int i) const { return i == 0 ? x : (i == 1 ? y : z); }
    void Set(float nx, float ny, float nz) { x = nx, y = ny, z = nz; }

    float magnitude() const { return std::sqrt(x * x + y * y + z * z); }
    float sqrMagnitude() const { return x * x + y * y + z * z; }
    Vector3 normalized() const;  // unit vector, or zero when the length is at most 1e-5
    void Normalize() { *this = normalized(); }

    static float Dot(const Vector3& a, const Vector3& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
    static Vector3 Cross(const Vector3& a, const Vector3& b);
    static Vector3 Normalize(const Vector3& v) { return v.normalized(); }
    static float Magnitude(const Vector3& v) { return v.magnitude(); }
    static float SqrMagnitude(const Vector3& v) { return v.sqrMagnitude(); }
    static float Distance(const Vector3& a, const Vector3& b);
    static float Angle(const Vector3& from, const Vector3& to);  // unsigned, degrees, 0..180
    static Vector3 Lerp(const Vector3& a, const Vector3& b, float t);
    static Vector3 LerpUnclamped(const Vector3& a, const Vector3& b, float t);
    // Spherical interpolation of directions; magnitudes are interpolated linearly.
    static Vector3 Slerp(const Vector3& a, const Vector3& b, float t);
    static Vector3 MoveTowards(const Vector3& current, const Vector3& target, float maxDistanceDelta);
    // Turns current toward target by at most maxRadiansDelta, its length by at most maxMagnitudeDelta.
    static Vector3 RotateTowards(const Vector3& current, const Vector3& target, float maxRadiansDelta,
                                 float maxMagnitudeDelta);
    static Vector3 SmoothDamp(const Vector3& current, const Vector3& target, Vector3& currentVelocity,
                              float smoothTime, float maxSpeed, float deltaTime);
    // The same over this frame's Time::deltaTime.
    static Vector3 SmoothDamp(const Vector3& current, const Vector3& target, Vector3& currentVelocity,
                              float smoothTime, float maxSpeed = Mathf::Infinity);
    static Vector3 Scale(const Vector3& a, const Vector3& b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
    static Vector3 ClampMagnitude(const Vector3& v, float maxLength);
    static Vector3 Project(const Vector3& v, const Vector3& onNormal);
    static Vector3 ProjectOnPlane(const Vector3& v, const Vector3& planeNormal);
    static Vector3 Reflect(const Vector3& direction, const Vector3& normal);
    static Vector3 Min(const Vector3& a, const Vector3& b);
    static Vector3 Max(const Vector3& a, const Vector3& b);
};

inline Vector3 operator+(const Vector3& a, const Vector3& b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
inline Vector3 operator-(const Vector3& a, const Vector3& b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
inline Vector3 operator-(const Vector3& a) { return {-a.x, -a.y, -a.z}; }
inline Vector3 operator*(const Vector3& a, float d) { return {a.x * d, a.y * d, a.z * d}; }
inline Vector3 operator*(float d, const Vector3& a) { return {a.x * d, a.y * d, a.z * d}; }
inline Vector3 operator/(const Vector3& a, float d) { return {a.x / d, a.y / d, a.z / d}; }
inline Vector3& operator+=(Vector3& a, const Vector3& b) { return a = a + b; }
inline Vector3& operator-=(Vector3& a, const Vector3& b) { return a = a - b; }
inline Vector3& operator*=(Vector3& a, float d) { return a = a * d; }
inline Vector3& operator/=(Vector3& a, float d) { return a = a / d; }
// Approximate: distance below 1e-5.
inline bool operator==(const Vector3& a, const Vector3& b) { return (a - b).sqrMagnitude() < 9.99999944e-11f; }
inline bool operator!=(const Vector3& a, const Vector3& b) { return !(a == b); }

// ---------------------------------------------------------------------------------------------
// Vector4
// ---------------------------------------------------------------------------------------------
struct Vector4 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 0.0f;

    constexpr Vector4() = default;
    constexpr Vector4(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}
    constexpr Vector4(float x_, float y_, float z_) : x(x_), y(y_), z(z_), w(0.0f) {}
    constexpr Vector4(const Vector3& v) : x(v.x), y(v.y), z(v.z), w(0.0f) {}  // w = 0
    constexpr Vector4(const Vector2& v) : x(v.x), y(v.y), z(0.0f), w(0.0f) {}

    static const Vector4 zero, one;

    float& operator[](int i) { return i == 0 ? x : (i == 1 ? y : (i == 2 ? z : w)); }
    float operator[](int i) const { return i == 0 ? x : (i == 1 ? y : (i == 2 ? z : w)); }

    float magnitude() const { return std::sqrt(sqrMagnitude()); }
    float sqrMagnitude() const { return x * x + y * y + z * z + w * w; }
    Vector4 normalized() const;  // unit vector, or zero when the length is at most 1e-5
    void Normalize() { *this = normalized(); }

    static float Dot(const Vector4& a, const Vector4& b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }
    static float Distance(const Vector4& a, const Vector4& b);
    static Vector4 Lerp(const Vector4& a, const Vector4& b, float t);
    static Vector4 MoveTowards(const Vector4& current, const Vector4& target, float maxDistanceDelta);
    static Vector4 Scale(const Vector4& a, const Vector4& b) { return {a.x * b.x, a.y * b.y, a.z * b.z, a.w * b.w}; }
};

inline Vector4 operator+(const Vector4& a, const Vector4& b) { return {a.x + b.x, a.y + b.y, a.z + b.z, a.w + b.w}; }
inline Vector4 operator-(const Vector4& a, const Vector4& b) { return {a.x - b.x, a.y - b.y, a.z - b.z, a.w - b.w}; }
inline Vector4 operator-(const Vector4& a) { return {-a.x, -a.y, -a.z, -a.w}; }
inline Vector4 operator*(const Vector4& a, float d) { return {a.x * d, a.y * d, a.z * d, a.w * d}; }
inline Vector4 operator*(float d, const Vector4& a) { return a * d; }
inline Vector4 operator/(const Vector4& a, float d) { return {a.x / d, a.y / d, a.z / d, a.w / d}; }
inline Vector4& operator+=(Vector4& a, const Vector4& b) { return a = a + b; }
inline Vector4& operator-=(Vector4& a, const Vector4& b) { return a = a - b; }
inline Vector4& operator*=(Vector4& a, float d) { return a = a * d; }
inline Vector4& operator/=(Vector4& a, float d) { return a = a / d; }
// Approximate: distance below 1e-5.
inline bool operator==(const Vector4& a, const Vector4& b) { return (a - b).sqrMagnitude() < 9.99999944e-11f; }
inline bool operator!=(const Vector4& a, const Vector4& b) { return !(a == b); }

inline Vector2::Vector2(const Vector3& v) : x(v.x), y(v.y) {}
inline Vector2::Vector2(const Vector4& v) : x(v.x), y(v.y) {}
inline Vector3::Vector3(const Vector4& v) : x(v.x), y(v.y), z(v.z) {}

inline constexpr Vector2 Vector2::zero{0.0f, 0.0f};
inline constexpr Vector2 Vector2::one{1.0f, 1.0f};
inline constexpr Vector2 Vector2::up{0.0f, 1.0f};
inline constexpr Vector2 Vector2::down{0.0f, -1.0f};
inline constexpr Vector2 Vector2::left{-1.0f, 0.0f};
inline constexpr Vector2 Vector2::right{1.0f, 0.0f};
inline constexpr Vector3 Vector3::zero{0.0f, 0.0f, 0.0f};
inline constexpr Vector3 Vector3::one{1.0f, 1.0f, 1.0f};
inline constexpr Vector3 Vector3::up{0.0f, 1.0f, 0.0f};
inline constexpr Vector3 Vector3::down{0.0f, -1.0f, 0.0f};
inline constexpr Vector3 Vector3::left{-1.0f, 0.0f, 0.0f};
inline constexpr Vector3 Vector3::right{1.0f, 0.0f, 0.0f};
inline constexpr Vector3 Vector3::forward{0.0f, 0.0f, 1.0f};
inline constexpr Vector3 Vector3::back{0.0f, 0.0f, -1.0f};
inline constexpr Vector4 Vector4::zero{0.0f, 0.0f, 0.0f, 0.0f};
inline constexpr Vector4 Vector4::one{1.0f, 1.0f, 1.0f, 1.0f};

// ---------------------------------------------------------------------------------------------
// Quaternion: unit quaternions for rotations (x, y, z vector part, w scalar part)
// ---------------------------------------------------------------------------------------------
struct Quaternion {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 1.0f;

    constexpr Quaternion() = default;  // identity
    constexpr Quaternion(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}

    static const Quaternion identity;

    float& operator[](int i) { return i == 0 ? x : (i == 1 ? y : (i == 2 ? z : w)); }
    float operator[](int i) const { return i == 0 ? x : (i == 1 ? y : (i == 2 ? z : w)); }
    void Set(float nx, float ny, float nz, float nw) { x = nx, y = ny, z = nz, w = nw; }

    // Euler angles in degrees, each in [0, 360), decomposed in the Z-X-Y order; at the poles
    // (x = +-90) z is 0 and the whole turn about the vertical is put in y.
    Vector3 eulerAngles() const;
    void SetEulerAngles(const Vector3& euler) { *this = Euler(euler); }
    // The rotation as an angle in degrees about a unit axis (identity: 0 about the x axis).
    void ToAngleAxis(float& angle, Vector3& axis) const;
    void SetFromToRotation(const Vector3& from, const Vector3& to) { *this = FromToRotation(from, to); }
    void SetLookRotation(const Vector3& view, const Vector3& up = Vector3::up) { *this = LookRotation(view, up); }

    // Rotation of z degrees about z, then x about x, then y about y.
    static Quaternion Euler(float x, float y, float z);
    static Quaternion Euler(const Vector3& euler) { return Euler(euler.x, euler.y, euler.z); }
    // Rotation of angle degrees about axis (normalised here; a zero axis gives identity).
    static Quaternion AngleAxis(float angle, const Vector3& axis);
    // Rotation whose forward (z) is along forward and whose up (y) is as close to up as possible.
    // A zero forward gives identity; a forward parallel to up turns forward without twisting.
    static Quaternion LookRotation(const Vector3& forward, const Vector3& up = Vector3::up);
    // Shortest rotation that turns direction from into direction to.
    static Quaternion FromToRotation(const Vector3& from, const Vector3& to);
    static Quaternion Inverse(const Quaternion& q);
    static float Dot(const Quaternion& a, const Quaternion& b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }
    // Angle in degrees between two rotations (0..180).
    static float Angle(const Quaternion& a, const Quaternion& b);
    static Quaternion Slerp(const Quaternion& a, const Quaternion& b, float t);  // t clamped
    static Quaternion SlerpUnclamped(const Quaternion& a, const Quaternion& b, float t);
    static Quaternion Lerp(const Quaternion& a, const Quaternion& b, float t);  // t clamped, normalised result
    static Quaternion LerpUnclamped(const Quaternion& a, const Quaternion& b, float t);
    // Turns from toward to by at most maxDegreesDelta.
    static Quaternion RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegreesDelta);
    static Quaternion Normalize(const Quaternion& q);
};

// Composition: (a * b) applies b first, then a.
inline Quaternion operator*(const Quaternion& a, const Quaternion& b);
// Rotates a vector.
inline Vector3 operator*(const Quaternion& q, const Vector3& v);
inline Quaternion& operator*=(Quaternion& a, const Quaternion& b) { return a = a * b; }
// Approximate: the same rotation up to a tiny angle (dot product above 0.999999).
inline bool operator==(const Quaternion& a, const Quaternion& b) { return Quaternion::Dot(a, b) > 0.999999f; }
inline bool operator!=(const Quaternion& a, const Quaternion& b) { return !(a == b); }

inline constexpr Quaternion Quaternion::identity{0.0f, 0.0f, 0.0f, 1.0f};

// ---------------------------------------------------------------------------------------------
// Matrix4x4: column-major, mRC = row R, column C; multiplies column vectors
// ---------------------------------------------------------------------------------------------
struct Matrix4x4 {
    // Memory order is column by column, as the engine stores them.
    float m00 = 0, m10 = 0, m20 = 0, m30 = 0;
    float m01 = 0, m11 = 0, m21 = 0, m31 = 0;
    float m02 = 0, m12 = 0, m22 = 0, m32 = 0;
    float m03 = 0, m13 = 0, m23 = 0, m33 = 0;

    static const Matrix4x4 zero, identity;

    // Element by flat index (row + column * 4) or by row and column; an out-of-range index is a
    // programming error, asserted in debug builds (release builds do not check: this is the
    // innermost access of every product).
    float& operator[](int index);
    float operator[](int index) const;
    float& operator()(int row, int column) { return (*this)[row + column * 4]; }
    float operator()(int row, int column) const { return (*this)[row + column * 4]; }

    Vector4 GetColumn(int i) const;
    Vector4 GetRow(int i) const;
    void SetColumn(int i, const Vector4& v);
    void SetRow(int i, const Vector4& v);

    Matrix4x4 inverse() const;  // the zero matrix when singular
    Matrix4x4 transpose() const;
    float determinant() const;
    bool isIdentity() const;

    // Full projective transform of a point (divides by w).
    Vector3 MultiplyPoint(const Vector3& v) const;
    // Affine transform of a point (ignores the bottom row): fast path for TRS matrices.
    Vector3 MultiplyPoint3x4(const Vector3& v) const;
    // Transforms a direction (no translation).
    Vector3 MultiplyVector(const Vector3& v) const;
    void SetTRS(const Vector3& pos, const Quaternion& q, const Vector3& s) { *this = TRS(pos, q, s); }

    // Translation * rotation * scale.
    static Matrix4x4 TRS(const Vector3& pos, const Quaternion& q, const Vector3& s);
    static Matrix4x4 Scale(const Vector3& s);
    static Matrix4x4 Translate(const Vector3& v);
    static Matrix4x4 Rotate(const Quaternion& q);
    static Matrix4x4 Inverse(const Matrix4x4& m) { return m.inverse(); }
    static Matrix4x4 Transpose(const Matrix4x4& m) { return m.transpose(); }
    // Camera projections, clip space z in [-1, 1] as the engine's renderer expects.
    static Matrix4x4 Ortho(float left, float right, float bottom, float top, float zNear, float zFar);
    static Matrix4x4 Perspective(float fovDegrees, float aspect, float zNear, float zFar);
};

inline constexpr Matrix4x4 Matrix4x4::zero{};
inline constexpr Matrix4x4 Matrix4x4::identity{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

inline Matrix4x4 operator*(const Matrix4x4& a, const Matrix4x4& b);
inline Vector4 operator*(const Matrix4x4& m, const Vector4& v);
inline bool operator==(const Matrix4x4& a, const Matrix4x4& b);  // exact, element by element
inline bool operator!=(const Matrix4x4& a, const Matrix4x4& b) { return !(a == b); }

// ---------------------------------------------------------------------------------------------
// Inline definitions: the hot paths (element access, products, rotations, inverses) compile into
// their callers; the rest of the maths lives in Math.cpp.
// ---------------------------------------------------------------------------------------------
inline Vector3 Vector3::normalized() const {
    float m = magnitude();
    if (m > 1e-5f) return *this / m;
    return zero;
}

inline Vector3 Vector3::Cross(const Vector3& a, const Vector3& b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

inline float Vector3::Distance(const Vector3& a, const Vector3& b) { return (a - b).magnitude(); }

inline Vector3 Vector3::LerpUnclamped(const Vector3& a, const Vector3& b, float t) {
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t};
}
inline Vector3 Vector3::Lerp(const Vector3& a, const Vector3& b, float t) { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }

inline Quaternion operator*(const Quaternion& l, const Quaternion& r) {
    return {l.w * r.x + l.x * r.w + l.y * r.z - l.z * r.y, l.w * r.y + l.y * r.w + l.z * r.x - l.x * r.z,
            l.w * r.z + l.z * r.w + l.x * r.y - l.y * r.x, l.w * r.w - l.x * r.x - l.y * r.y - l.z * r.z};
}

inline Vector3 operator*(const Quaternion& q, const Vector3& p) {
    float x2 = q.x * 2.0f, y2 = q.y * 2.0f, z2 = q.z * 2.0f;
    float xx = q.x * x2, yy = q.y * y2, zz = q.z * z2;
    float xy = q.x * y2, xz = q.x * z2, yz = q.y * z2;
    float wx = q.w * x2, wy = q.w * y2, wz = q.w * z2;
    return {(1.0f - (yy + zz)) * p.x + (xy - wz) * p.y + (xz + wy) * p.z,
            (xy + wz) * p.x + (1.0f - (xx + zz)) * p.y + (yz - wx) * p.z,
            (xz - wy) * p.x + (yz + wx) * p.y + (1.0f - (xx + yy)) * p.z};
}

inline Quaternion Quaternion::Inverse(const Quaternion& q) {
    float n = Dot(q, q);
    if (n <= 0.0f) return identity;
    return {-q.x / n, -q.y / n, -q.z / n, q.w / n};
}

inline Quaternion Quaternion::Normalize(const Quaternion& q) {
    float n = std::sqrt(Dot(q, q));
    if (n < Mathf::Epsilon || !std::isfinite(n)) return identity;
    return {q.x / n, q.y / n, q.z / n, q.w / n};
}

inline float& Matrix4x4::operator[](int index) {
    assert(index >= 0 && index < 16);
    return (&m00)[index];
}

inline float Matrix4x4::operator[](int index) const {
    assert(index >= 0 && index < 16);
    return (&m00)[index];
}

inline Vector4 Matrix4x4::GetColumn(int i) const { return {(*this)(0, i), (*this)(1, i), (*this)(2, i), (*this)(3, i)}; }
inline Vector4 Matrix4x4::GetRow(int i) const { return {(*this)(i, 0), (*this)(i, 1), (*this)(i, 2), (*this)(i, 3)}; }
inline void Matrix4x4::SetColumn(int i, const Vector4& v) {
    (*this)(0, i) = v.x, (*this)(1, i) = v.y, (*this)(2, i) = v.z, (*this)(3, i) = v.w;
}
inline void Matrix4x4::SetRow(int i, const Vector4& v) {
    (*this)(i, 0) = v.x, (*this)(i, 1) = v.y, (*this)(i, 2) = v.z, (*this)(i, 3) = v.w;
}

inline Matrix4x4 operator*(const Matrix4x4& a, const Matrix4x4& b) {
    Matrix4x4 r;
    r.m00 = a.m00 * b.m00 + a.m01 * b.m10 + a.m02 * b.m20 + a.m03 * b.m30;
    r.m10 = a.m10 * b.m00 + a.m11 * b.m10 + a.m12 * b.m20 + a.m13 * b.m30;
    r.m20 = a.m20 * b.m00 + a.m21 * b.m10 + a.m22 * b.m20 + a.m23 * b.m30;
    r.m30 = a.m30 * b.m00 + a.m31 * b.m10 + a.m32 * b.m20 + a.m33 * b.m30;
    r.m01 = a.m00 * b.m01 + a.m01 * b.m11 + a.m02 * b.m21 + a.m03 * b.m31;
    r.m11 = a.m10 * b.m01 + a.m11 * b.m11 + a.m12 * b.m21 + a.m13 * b.m31;
    r.m21 = a.m20 * b.m01 + a.m21 * b.m11 + a.m22 * b.m21 + a.m23 * b.m31;
    r.m31 = a.m30 * b.m01 + a.m31 * b.m11 + a.m32 * b.m21 + a.m33 * b.m31;
    r.m02 = a.m00 * b.m02 + a.m01 * b.m12 + a.m02 * b.m22 + a.m03 * b.m32;
    r.m12 = a.m10 * b.m02 + a.m11 * b.m12 + a.m12 * b.m22 + a.m13 * b.m32;
    r.m22 = a.m20 * b.m02 + a.m21 * b.m12 + a.m22 * b.m22 + a.m23 * b.m32;
    r.m32 = a.m30 * b.m02 + a.m31 * b.m12 + a.m32 * b.m22 + a.m33 * b.m32;
    r.m03 = a.m00 * b.m03 + a.m01 * b.m13 + a.m02 * b.m23 + a.m03 * b.m33;
    r.m13 = a.m10 * b.m03 + a.m11 * b.m13 + a.m12 * b.m23 + a.m13 * b.m33;
    r.m23 = a.m20 * b.m03 + a.m21 * b.m13 + a.m22 * b.m23 + a.m23 * b.m33;
    r.m33 = a.m30 * b.m03 + a.m31 * b.m13 + a.m32 * b.m23 + a.m33 * b.m33;
    return r;
}

inline Vector4 operator*(const Matrix4x4& m, const Vector4& v) {
    return {m.m00 * v.x + m.m01 * v.y + m.m02 * v.z + m.m03 * v.w,
            m.m10 * v.x + m.m11 * v.y + m.m12 * v.z + m.m13 * v.w,
            m.m20 * v.x + m.m21 * v.y + m.m22 * v.z + m.m23 * v.w,
            m.m30 * v.x + m.m31 * v.y + m.m32 * v.z + m.m33 * v.w};
}

inline bool operator==(const Matrix4x4& a, const Matrix4x4& b) {
    return a.m00 == b.m00 && a.m10 == b.m10 && a.m20 == b.m20 && a.m30 == b.m30 &&  //
           a.m01 == b.m01 && a.m11 == b.m11 && a.m21 == b.m21 && a.m31 == b.m31 &&  //
           a.m02 == b.m02 && a.m12 == b.m12 && a.m22 == b.m22 && a.m32 == b.m32 &&  //
           a.m03 == b.m03 && a.m13 == b.m13 && a.m23 == b.m23 && a.m33 == b.m33;
}

inline bool Matrix4x4::isIdentity() const { return *this == identity; }

inline Matrix4x4 Matrix4x4::transpose() const {
    return {m00, m01, m02, m03, m10, m11, m12, m13, m20, m21, m22, m23, m30, m31, m32, m33};
}

inline Matrix4x4 Matrix4x4::inverse() const {
    // Cofactor expansion in double (the adjugate over the determinant), by 2x2 minors of the
    // top two rows (s) and of the bottom two rows (c).
    double a00 = m00, a01 = m01, a02 = m02, a03 = m03;
    double a10 = m10, a11 = m11, a12 = m12, a13 = m13;
    double a20 = m20, a21 = m21, a22 = m22, a23 = m23;
    double a30 = m30, a31 = m31, a32 = m32, a33 = m33;
    double s0 = a00 * a11 - a10 * a01, s1 = a00 * a12 - a10 * a02, s2 = a00 * a13 - a10 * a03;
    double s3 = a01 * a12 - a11 * a02, s4 = a01 * a13 - a11 * a03, s5 = a02 * a13 - a12 * a03;
    double c5 = a22 * a33 - a32 * a23, c4 = a21 * a33 - a31 * a23, c3 = a21 * a32 - a31 * a22;
    double c2 = a20 * a33 - a30 * a23, c1 = a20 * a32 - a30 * a22, c0 = a20 * a31 - a30 * a21;
    double det = s0 * c5 - s1 * c4 + s2 * c3 + s3 * c2 - s4 * c1 + s5 * c0;
    if (det == 0.0 || !std::isfinite(det)) return zero;
    double k = 1.0 / det;
    Matrix4x4 r;
    r.m00 = static_cast<float>((a11 * c5 - a12 * c4 + a13 * c3) * k);
    r.m01 = static_cast<float>((-a01 * c5 + a02 * c4 - a03 * c3) * k);
    r.m02 = static_cast<float>((a31 * s5 - a32 * s4 + a33 * s3) * k);
    r.m03 = static_cast<float>((-a21 * s5 + a22 * s4 - a23 * s3) * k);
    r.m10 = static_cast<float>((-a10 * c5 + a12 * c2 - a13 * c1) * k);
    r.m11 = static_cast<float>((a00 * c5 - a02 * c2 + a03 * c1) * k);
    r.m12 = static_cast<float>((-a30 * s5 + a32 * s2 - a33 * s1) * k);
    r.m13 = static_cast<float>((a20 * s5 - a22 * s2 + a23 * s1) * k);
    r.m20 = static_cast<float>((a10 * c4 - a11 * c2 + a13 * c0) * k);
    r.m21 = static_cast<float>((-a00 * c4 + a01 * c2 - a03 * c0) * k);
    r.m22 = static_cast<float>((a30 * s4 - a31 * s2 + a33 * s0) * k);
    r.m23 = static_cast<float>((-a20 * s4 + a21 * s2 - a23 * s0) * k);
    r.m30 = static_cast<float>((-a10 * c3 + a11 * c1 - a12 * c0) * k);
    r.m31 = static_cast<float>((a00 * c3 - a01 * c1 + a02 * c0) * k);
    r.m32 = static_cast<float>((-a30 * s3 + a31 * s1 - a32 * s0) * k);
    r.m33 = static_cast<float>((a20 * s3 - a21 * s1 + a22 * s0) * k);
    return r;
}

inline Vector3 Matrix4x4::MultiplyPoint(const Vector3& v) const {
    float x = m00 * v.x + m01 * v.y + m02 * v.z + m03;
    float y = m10 * v.x + m11 * v.y + m12 * v.z + m13;
    float z = m20 * v.x + m21 * v.y + m22 * v.z + m23;
    float w = m30 * v.x + m31 * v.y + m32 * v.z + m33;
    if (w == 0.0f) return {x, y, z};
    w = 1.0f / w;
    return {x * w, y * w, z * w};
}

inline Vector3 Matrix4x4::MultiplyPoint3x4(const Vector3& v) const {
    return {m00 * v.x + m01 * v.y + m02 * v.z + m03, m10 * v.x + m11 * v.y + m12 * v.z + m13,
            m20 * v.x + m21 * v.y + m22 * v.z + m23};
}

inline Vector3 Matrix4x4::MultiplyVector(const Vector3& v) const {
    return {m00 * v.x + m01 * v.y + m02 * v.z, m10 * v.x + m11 * v.y + m12 * v.z, m20 * v.x + m21 * v.y + m22 * v.z};
}

inline Matrix4x4 Matrix4x4::Rotate(const Quaternion& q) {
    float x2 = q.x * 2.0f, y2 = q.y * 2.0f, z2 = q.z * 2.0f;
    float xx = q.x * x2, yy = q.y * y2, zz = q.z * z2;
    float xy = q.x * y2, xz = q.x * z2, yz = q.y * z2;
    float wx = q.w * x2, wy = q.w * y2, wz = q.w * z2;
    Matrix4x4 m;
    m.m00 = 1.0f - (yy + zz), m.m01 = xy - wz, m.m02 = xz + wy;
    m.m10 = xy + wz, m.m11 = 1.0f - (xx + zz), m.m12 = yz - wx;
    m.m20 = xz - wy, m.m21 = yz + wx, m.m22 = 1.0f - (xx + yy);
    m.m33 = 1.0f;
    return m;
}

inline Matrix4x4 Matrix4x4::Scale(const Vector3& s) {
    Matrix4x4 m;
    m.m00 = s.x, m.m11 = s.y, m.m22 = s.z, m.m33 = 1.0f;
    return m;
}

inline Matrix4x4 Matrix4x4::Translate(const Vector3& v) {
    Matrix4x4 m = identity;
    m.m03 = v.x, m.m13 = v.y, m.m23 = v.z;
    return m;
}

inline Matrix4x4 Matrix4x4::TRS(const Vector3& pos, const Quaternion& q, const Vector3& s) {
    Matrix4x4 m = Rotate(q);
    m.m00 *= s.x, m.m10 *= s.x, m.m20 *= s.x;
    m.m01 *= s.y, m.m11 *= s.y, m.m21 *= s.y;
    m.m02 *= s.z, m.m12 *= s.z, m.m22 *= s.z;
    m.m03 = pos.x, m.m13 = pos.y, m.m23 = pos.z;
    return m;
}

// ---------------------------------------------------------------------------------------------
// Color: linear floats, usually 0..1
// ---------------------------------------------------------------------------------------------
struct Color {
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    float a = 0.0f;

    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1.0f) : r(r_), g(g_), b(b_), a(a_) {}
    explicit constexpr Color(const Vector4& v) : r(v.x), g(v.y), b(v.z), a(v.w) {}
    explicit constexpr operator Vector4() const { return {r, g, b, a}; }

    static const Color red, green, blue, white, black, yellow, cyan, magenta, gray, grey, clear;

    float& operator[](int i) { return i == 0 ? r : (i == 1 ? g : (i == 2 ? b : a)); }
    float operator[](int i) const { return i == 0 ? r : (i == 1 ? g : (i == 2 ? b : a)); }
    float grayscale() const { return 0.299f * r + 0.587f * g + 0.114f * b; }
    float maxColorComponent() const;

    static Color Lerp(const Color& a, const Color& b, float t);  // t clamped
    static Color LerpUnclamped(const Color& a, const Color& b, float t);
};

inline Color operator+(const Color& a, const Color& b) { return {a.r + b.r, a.g + b.g, a.b + b.b, a.a + b.a}; }
inline Color operator-(const Color& a, const Color& b) { return {a.r - b.r, a.g - b.g, a.b - b.b, a.a - b.a}; }
inline Color operator*(const Color& a, const Color& b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }
inline Color operator*(const Color& a, float d) { return {a.r * d, a.g * d, a.b * d, a.a * d}; }
inline Color operator*(float d, const Color& a) { return a * d; }
inline Color operator/(const Color& a, float d) { return {a.r / d, a.g / d, a.b / d, a.a / d}; }
inline Color& operator+=(Color& a, const Color& b) { return a = a + b; }
inline Color& operator-=(Color& a, const Color& b) { return a = a - b; }
inline Color& operator*=(Color& a, const Color& b) { return a = a * b; }
inline Color& operator*=(Color& a, float d) { return a = a * d; }
// Approximate, as vectors: distance below 1e-5.
inline bool operator==(const Color& a, const Color& b) { return Vector4(a) == Vector4(b); }
inline bool operator!=(const Color& a, const Color& b) { return !(a == b); }

inline constexpr Color Color::red{1, 0, 0, 1};
inline constexpr Color Color::green{0, 1, 0, 1};
inline constexpr Color Color::blue{0, 0, 1, 1};
inline constexpr Color Color::white{1, 1, 1, 1};
inline constexpr Color Color::black{0, 0, 0, 1};
inline constexpr Color Color::yellow{1, 0.921568632f, 0.0156862754f, 1};
inline constexpr Color Color::cyan{0, 1, 1, 1};
inline constexpr Color Color::magenta{1, 0, 1, 1};
inline constexpr Color Color::gray{0.5f, 0.5f, 0.5f, 1};
inline constexpr Color Color::grey{0.5f, 0.5f, 0.5f, 1};
inline constexpr Color Color::clear{0, 0, 0, 0};

// ---------------------------------------------------------------------------------------------
// Color32: 8 bits per channel
// ---------------------------------------------------------------------------------------------
struct Color32 {
    uint8_t r = 0;
    uint8_t g = 0;
    uint8_t b = 0;
    uint8_t a = 0;

    constexpr Color32() = default;
    constexpr Color32(uint8_t r_, uint8_t g_, uint8_t b_, uint8_t a_) : r(r_), g(g_), b(b_), a(a_) {}
    // Each channel clamped to [0, 1], times 255, truncated.
    Color32(const Color& c);
    // Each channel divided by 255.
    operator Color() const { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }

    static Color32 Lerp(const Color32& a, const Color32& b, float t);  // t clamped, channels truncated
};

inline bool operator==(const Color32& a, const Color32& b) {
    return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
}
inline bool operator!=(const Color32& a, const Color32& b) { return !(a == b); }

// ---------------------------------------------------------------------------------------------
// Rect: x, y is the minimum corner; width and height may be negative
// ---------------------------------------------------------------------------------------------
struct Rect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    constexpr Rect() = default;
    constexpr Rect(float x_, float y_, float w_, float h_) : x(x_), y(y_), width(w_), height(h_) {}
    Rect(const Vector2& position, const Vector2& size) : x(position.x), y(position.y), width(size.x), height(size.y) {}

    static Rect MinMaxRect(float xmin, float ymin, float xmax, float ymax) {
        return {xmin, ymin, xmax - xmin, ymax - ymin};
    }

    float xMin() const { return x; }
    float yMin() const { return y; }
    float xMax() const { return x + width; }
    float yMax() const { return y + height; }
    // Setting one edge keeps the opposite edge in place.
    void set_xMin(float v) { float m = xMax(); x = v; width = m - x; }
    void set_yMin(float v) { float m = yMax(); y = v; height = m - y; }
    void set_xMax(float v) { width = v - x; }
    void set_yMax(float v) { height = v - y; }
    Vector2 position() const { return {x, y}; }
    Vector2 size() const { return {width, height}; }
    Vector2 center() const { return {x + width / 2.0f, y + height / 2.0f}; }
    void set_center(const Vector2& c) { x = c.x - width / 2.0f; y = c.y - height / 2.0f; }
    void Set(float nx, float ny, float w, float h) { x = nx, y = ny, width = w, height = h; }

    // Minimum edges inclusive, maximum edges exclusive. With allowInverse a rectangle of negative
    // size is treated as its mirror.
    bool Contains(const Vector2& point) const;
    bool Contains(const Vector3& point, bool allowInverse = false) const;
    // Open intervals: rectangles that only touch do not overlap.
    bool Overlaps(const Rect& other, bool allowInverse = false) const;
};

inline bool operator==(const Rect& a, const Rect& b) {
    return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
}
inline bool operator!=(const Rect& a, const Rect& b) { return !(a == b); }

// ---------------------------------------------------------------------------------------------
// Bounds: axis-aligned box by center and extents (half sizes)
// ---------------------------------------------------------------------------------------------
struct Bounds {
    Vector3 center;
    Vector3 extents;

    constexpr Bounds() = default;
    Bounds(const Vector3& center_, const Vector3& size) : center(center_), extents(size * 0.5f) {}

    Vector3 size() const { return extents * 2.0f; }
    void set_size(const Vector3& s) { extents = s * 0.5f; }
    Vector3 min() const { return center - extents; }
    Vector3 max() const { return center + extents; }
    void set_min(const Vector3& v) { SetMinMax(v, max()); }
    void set_max(const Vector3& v) { SetMinMax(min(), v); }
    void SetMinMax(const Vector3& min, const Vector3& max);

    // Points on the faces are inside.
    bool Contains(const Vector3& point) const;
    // Grows to include the point / the other box.
    void Encapsulate(const Vector3& point);
    void Encapsulate(const Bounds& other);
    // Grows each side by amount / 2 (size grows by amount).
    void Expand(float amount);
    void Expand(const Vector3& amount);
    // Boxes that touch intersect.
    bool Intersects(const Bounds& other) const;
    // Squared distance from the point to the box (0 inside).
    float SqrDistance(const Vector3& point) const;
    Vector3 ClosestPoint(const Vector3& point) const;
};

inline bool operator==(const Bounds& a, const Bounds& b) { return a.center == b.center && a.extents == b.extents; }
inline bool operator!=(const Bounds& a, const Bounds& b) { return !(a == b); }

}  // namespace engine

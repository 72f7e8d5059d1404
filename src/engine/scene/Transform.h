#pragma once

#include <cstdint>

#include "engine/math/Math.h"

namespace Engine {

/// The pose of a scene object: local to its parent, with the world pose worked out when it is asked for.
class Transform {
public:
    Vec3 LocalPosition() const { return m_localPosition; }
    Quat LocalRotation() const { return m_localRotation; }
    Vec3 LocalEulerAngles() const { return ToEuler(m_localRotation); }
    Vec3 LocalScale() const { return m_localScale; }
    void SetLocalPosition(Vec3 position);
    void SetLocalRotation(const Quat& rotation);
    void SetLocalEulerAngles(Vec3 degrees) { SetLocalRotation(FromEuler(degrees)); }
    void SetLocalScale(Vec3 scale);

    Vec3 Position() const { return WorldMatrix()[3]; }
    Quat Rotation() const { return World().rotation; }
    Vec3 EulerAngles() const { return ToEuler(Rotation()); }
    /// Exact unless an unevenly scaled ancestor is turned against this object.
    Vec3 WorldScale() const { return World().scale; }
    const Mat4& WorldMatrix() const { return World().matrix; }
    void SetPosition(Vec3 position);
    void SetRotation(const Quat& rotation);

    Vec3 Forward() const { return Rotation() * FORWARD; }
    Vec3 Right() const { return Rotation() * RIGHT; }
    Vec3 Up() const { return Rotation() * UP; }
    void SetForward(Vec3 direction) { SetRotation(LookRotation(direction)); }
    void LookAt(Vec3 point, Vec3 up = UP) { SetRotation(LookRotation(point - Position(), up)); }

    /// From this object's space to the world's, and back. An axis scaled to nothing maps back to 0.
    Vec3 TransformPoint(Vec3 local) const { return WorldMatrix() * Vec4(local, 1); }
    Vec3 InverseTransformPoint(Vec3 world) const;

    /// Differs from its last reading whenever the world pose may have changed since.
    uint32_t PoseVersion() const { return World().version; }

protected:
    Transform() = default;
    virtual ~Transform() = default;

    void SetParentTransform(const Transform* parent, bool keepWorldPose);
    void InvalidateWorldPose();
    virtual void InvalidateChildren() = 0;

private:
    struct WorldPose {
        Mat4 matrix{1};
        Quat rotation = NO_ROTATION;
        Vec3 scale{1};
        uint32_t version = 0;
        bool stale = true;
    };

    const WorldPose& World() const {
        if (m_world.stale) UpdateWorldPose();
        return m_world;
    }
    void UpdateWorldPose() const;

    const Transform* m_parentTransform = nullptr;
    Vec3 m_localPosition{0};
    Quat m_localRotation = NO_ROTATION;
    Vec3 m_localScale{1};
    mutable WorldPose m_world;
};

}  // namespace Engine

#pragma once

#include "engine/Engine.h"
#include "engine/physics/Solid.h"
#include "engine/render/mesh/Mesh.h"

namespace Engine {

class RigidBody;

/// A solid or trigger volume that follows its object's pose and scale. It belongs to the nearest `RigidBody` on or
/// above its object, and is static without one.
class Collider : public Component {
public:
    static void Describe(Fields<Collider>& fields);

    const Solid& WorldSolid() const;
    Bounds WorldBounds() const { return WorldSolid().WorldBounds(); }
    RigidBody* AttachedBody() const;
    /// The object of the attached body, or this collider's own.
    SceneObject& Owner() const;

    bool IsTrigger() const { return m_isTrigger; }
    void SetTrigger(bool isTrigger);
    void SetCenter(Vec3 center);
    /// The friction of a contact is the product of both sides', and so is its bounciness.
    float Friction() const { return m_friction; }
    float Bounciness() const { return m_bounciness; }
    /// A flat collider only ever meets other flat ones, and only as or in a trigger.
    virtual bool IsFlat() const { return false; }

protected:
    /// Sets the kind and size for an object of that scale. `solid` comes with the collider's centre and rotation.
    virtual void Fit(Solid& solid, Vec3 scale) const = 0;
    /// Whether what the solid was fitted to has changed, other than the pose.
    virtual bool IsOutOfShape() const { return false; }
    /// To be called when a dimension has changed.
    void Reshape();

    void OnEnabled() override;
    void OnDisabled() override;

private:
    Vec3 m_center{0};
    float m_friction = 0.7f;
    float m_bounciness = 0;
    bool m_isTrigger = false;
    mutable Solid m_solid;
    mutable std::optional<uint32_t> m_solidVersion;
};

class BoxCollider : public Collider {
public:
    static void Describe(Fields<BoxCollider>& fields);
    void SetSize(Vec3 size);

protected:
    void Fit(Solid& solid, Vec3 scale) const override;

private:
    Vec3 m_size{1};
};

class SphereCollider : public Collider {
public:
    static void Describe(Fields<SphereCollider>& fields);
    float Radius() const { return m_radius; }
    void SetRadius(float radius);

protected:
    void Fit(Solid& solid, Vec3 scale) const override;

private:
    float m_radius = 0.5f;
};

/// What capsules and cylinders share: a radius, and a whole length along one of the object's axes.
class AxialCollider : public Collider {
public:
    enum class Axis { X, Y, Z };
    friend constexpr auto EnumNames(Axis) { return std::array{"X", "Y", "Z"}; }

    static void Describe(Fields<AxialCollider>& fields);

protected:
    explicit AxialCollider(Solid::Kind kind) : m_kind(kind) {}
    void Fit(Solid& solid, Vec3 scale) const override;

private:
    Solid::Kind m_kind;
    float m_radius = 0.5f;
    float m_height = 2;
    Axis m_axis = Axis::Y;
};

class CapsuleCollider final : public AxialCollider {
public:
    CapsuleCollider() : AxialCollider(Solid::Kind::Capsule) {}
};

class CylinderCollider final : public AxialCollider {
public:
    CylinderCollider() : AxialCollider(Solid::Kind::Cylinder) {}
};

/// The triangles of a mesh, or of its object's `MeshRenderer` when it is given none. One that is not convex is met by
/// bodies and hit by rays, but overlaps nothing, as a trigger or with one, nor in `Physics::ComputePenetration`. On a
/// body that physics moves, it is the smallest convex solid that holds the triangles.
///
///     "MeshCollider": {"mesh": {"shape": "Torus", "size": [2, 0.5, 2]}, "convex": false}
class MeshCollider final : public Collider {
public:
    static void Describe(Fields<MeshCollider>& fields);
    bool IsConvex() const { return m_convex; }
    void SetConvex(bool convex);

protected:
    void Fit(Solid& solid, Vec3 scale) const override;
    bool IsOutOfShape() const override;

private:
    const Mesh& CurrentMesh() const;

    std::optional<Mesh> m_mesh;
    bool m_convex = false;
    /// The triangles of `m_trianglesMesh`: a renderer's mesh may be changed at any time.
    mutable std::optional<Mesh> m_trianglesMesh;
    mutable std::shared_ptr<const TriangleMesh> m_triangles;
    mutable Vec3 m_trianglesScale{0};
    mutable Vec3 m_halfSize{0};
};

/// A rectangle in the world's xy plane, whatever its object's z.
class BoxCollider2D final : public BoxCollider {
public:
    bool IsFlat() const override { return true; }
};

/// A circle in the world's xy plane, whatever its object's z.
class CircleCollider2D final : public SphereCollider {
public:
    bool IsFlat() const override { return true; }
};

}  // namespace Engine

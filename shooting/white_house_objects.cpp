/*
 * Answers a shot by playing a burst where the piece stands, either newly spawned or replayed from
 * psInstantiate, and then deactivates the piece.
 */
#include "shooting/white_house_objects.h"
#include "platform/renderer.h"

namespace drillmoor {

void WhiteHouseObjects::OnGetShot() {
    Transform& self = GetTransform();
    particleRotation = getLocalRotation ? self.LocalRotation() : self.Rotation();
    if (!isRoofParticle) {
        GameObject* burst = Spawn(particle, self.Position(), particleRotation);
        // This becomes null when nothing spawns or the spawned object has no particle system, and
        // the mesh step below is then skipped.
        psInstantiate = burst ? burst->Get<ParticleSystem>() : nullptr;
    } else if (psInstantiate) {
        Transform& reused = psInstantiate->GetTransform();
        reused.SetPosition(self.Position());
        reused.SetRotation(self.Rotation());
        psInstantiate->Play();
    }
    if (getObjectMesh && psInstantiate)
        if (auto* mesh = Owner().Get<MeshRenderer>()) psInstantiate->particleMesh = mesh->mesh;
    if (hasAudioSource && audioSource) audioSource->PlayOnce(audioSource->clip);
    Owner().SetActive(false);
}

}  // namespace drillmoor

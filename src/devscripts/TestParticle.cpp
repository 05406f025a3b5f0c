/*
 * Sets layer and order once at start; an object without a particle system is left alone.
 */
#include "devscripts/TestParticle.h"

#include "engine/Object.h"
#include "engine/ParticleSystem.h"

void TestParticle::start() {
    if (auto particles = object().get<qm::ParticleSystem>()) {
        particles->setSortingLayer(kLayer);
        particles->setOrder(kOrder);
    }
}

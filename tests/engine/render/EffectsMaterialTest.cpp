/*
 * Checks that renderers share one material by pointer until one asks for its own, and that a
 * material answers with defaults for properties not yet set. sharedMaterial() gives what the
 * renderer shows at present: the common material at first, and the private copy once material()
 * has been called on that renderer.
 */
#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/Material.h"
#include "engine/core/Object.h"
#include "engine/render/Renderer.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Shader.h"
#include "support/Sim.h"

namespace engine {
namespace {

using sim::spawnWith;

// ---------------------------------------------------------------- materials

TEST(RendererTest, SharedMaterialShowsEverywhereAndAnOwnCopyOnlyHere) {
    sim::Sim sim;
    auto bikeMat = std::make_shared<Material>("bikeMat");
    bikeMat->setMainTexture(Texture{"heavyred", 512, 512});
    Renderer& body = spawnWith<Renderer>("bike_body");
    Renderer& crb = spawnWith<Renderer>("bike_crb");
    body.setSharedMaterial(bikeMat);
    crb.setSharedMaterial(bikeMat);

    bikeMat->setMainTexture(Texture{"heavyblue", 512, 512});
    EXPECT_EQ(body.sharedMaterial()->mainTexture()->name, "heavyblue");
    EXPECT_EQ(crb.sharedMaterial()->mainTexture()->name, "heavyblue");

    // The first call clones the shared material and puts the clone into this renderer. From here
    // on, changes to own reach neither bikeMat nor the other renderer.
    Material& own = crb.material();
    own.setMainTexture(Texture{"heavygrey", 512, 512});
    own.setColor(glm::vec4(1.f, 0.f, 0.f, 1.f));
    EXPECT_EQ(&crb.material(), &own) << "the copy is made once";
    EXPECT_EQ(own.name, "bikeMat (Instance)");
    EXPECT_EQ(bikeMat->mainTexture()->name, "heavyblue");
    // bikeMat never had a colour set, so finding all ones shows that the red went to the copy
    // alone.
    EXPECT_EQ(bikeMat->color(), glm::vec4(1.f));
    EXPECT_EQ(crb.sharedMaterial()->mainTexture()->name, "heavygrey");

    Object& copy = instantiate(body.object());
    Renderer* twin = copy.getComponent<Renderer>();
    // Cloning an object keeps the pointer to the shared material. Only the material() call on the
    // next line splits the twin off, so body stays blue.
    EXPECT_EQ(twin->sharedMaterial(), bikeMat);
    twin->material().setMainTexture(Texture{"heavyyellow"});
    EXPECT_EQ(body.sharedMaterial()->mainTexture()->name, "heavyblue");

    body.setEnabled(false);
    EXPECT_FALSE(body.isVisible());
}

TEST(MaterialTest, PropertiesKeepTheirValuesAndDefaults) {
    Material m("blur", Shader{"Hidden/Motion Vectors"});
    EXPECT_EQ(m.getTexture("_Velocity"), nullptr);
    EXPECT_EQ(m.getMatrix("_mv"), glm::mat4(1.f));
    const glm::mat4 mv = glm::translate(glm::mat4(1.f), glm::vec3(1.f, 2.f, 3.f));
    m.setMatrix("_mv", mv);
    // The render texture is a temporary that ends with this statement, so the material has to keep
    // what the name and width checks below read.
    m.setTexture("_Velocity", RenderTexture("TempBuffer 1", 64, 32, 24));
    m.setFloat("_Strength", 0.5f);
    EXPECT_EQ(m.getMatrix("_mv"), mv);
    EXPECT_EQ(m.getTexture("_Velocity")->name, "TempBuffer 1");
    EXPECT_EQ(m.getTexture("_Velocity")->width, 64);
    EXPECT_FLOAT_EQ(m.getFloat("_Strength"), 0.5f);
    EXPECT_TRUE(m.hasProperty("_mv"));
    // getMatrix answers identity for an unset name, so only hasProperty can tell unset from set to
    // identity.
    EXPECT_FALSE(m.hasProperty("_mvPrev"));
}

}  // namespace
}  // namespace engine

#include "app/lib/frontend/desktop.hpp"

#include <ostream>

#ifdef HP_HAVE_SDL
#include <GL/gl.h>
#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "app/lib/frontend/ad_overlay.hpp"
#include "platform/engine/app.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/input.hpp"
#include "platform/engine/render.hpp"
#include "platform/engine/ui_rect.hpp"
#include "platform/engine/ui_widgets.hpp"
#include "platform/physics/colliders.hpp"
#include "platform/reflect/scene_error.hpp"
#endif

namespace hp::frontend {

#ifndef HP_HAVE_SDL

bool available() {
    return false;
}
bool run_window(Engine&, std::ostream& err) {
    err << "this build has no desktop window (SDL2 or OpenGL missing)\n";
    return false;
}

#else

bool available() {
    return true;
}

namespace {

constexpr int kWidth = 1280, kHeight = 720;

std::optional<Key> key_of(SDL_Scancode sc) {
    if (sc >= SDL_SCANCODE_A && sc <= SDL_SCANCODE_Z)
        return static_cast<Key>(static_cast<int>(Key::A) + (sc - SDL_SCANCODE_A));
    switch (sc) {
        case SDL_SCANCODE_SPACE:
            return Key::Space;
        case SDL_SCANCODE_ESCAPE:
            return Key::Escape;
        case SDL_SCANCODE_UP:
            return Key::Up;
        case SDL_SCANCODE_DOWN:
            return Key::Down;
        case SDL_SCANCODE_LEFT:
            return Key::Left;
        case SDL_SCANCODE_RIGHT:
            return Key::Right;
        case SDL_SCANCODE_RETURN:
            return Key::Return;
        case SDL_SCANCODE_LSHIFT:
            return Key::LeftShift;
        default:
            return std::nullopt;
    }
}

// The camera's view matrix (column-major); the engine's +z forward becomes
// OpenGL's -z.
void load_view(const Transform& cam) {
    Quat q = cam.rotation();
    Vec3 x = q * Vec3::right(), y = q * Vec3::up(), z = q * Vec3::forward();
    Vec3 p = cam.position();
    GLfloat m[16] = {x.x, y.x, -z.x, 0, x.y,        y.y,        -z.y,      0,
                     x.z, y.z, -z.z, 0, -dot(x, p), -dot(y, p), dot(z, p), 1};
    glMatrixMode(GL_MODELVIEW);
    glLoadMatrixf(m);
}

void load_projection(float fov_deg, float aspect, float near_plane, float far_plane) {
    float f = 1.0f / std::tan(fov_deg * kDeg2Rad / 2);
    GLfloat m[16] = {f / aspect,
                     0,
                     0,
                     0,
                     0,
                     f,
                     0,
                     0,
                     0,
                     0,
                     (far_plane + near_plane) / (near_plane - far_plane),
                     -1,
                     0,
                     0,
                     2 * far_plane * near_plane / (near_plane - far_plane),
                     0};
    glMatrixMode(GL_PROJECTION);
    glLoadMatrixf(m);
}

void push_pose(const Transform& t, Vec3 center, Vec3 size) {
    Vec3 pos = t.position();
    Quat q = t.rotation();
    Vec3 x = q * Vec3::right(), y = q * Vec3::up(), z = q * Vec3::forward();
    Vec3 s = scale(t.lossy_scale(), size);
    GLfloat m[16] = {x.x * s.x, x.y * s.x, x.z * s.x, 0, y.x * s.y, y.y * s.y, y.z * s.y, 0,
                     z.x * s.z, z.y * s.z, z.z * s.z, 0, pos.x,     pos.y,     pos.z,     1};
    glPushMatrix();
    glMultMatrixf(m);
    glTranslatef(center.x / std::max(size.x, 1e-6f), center.y / std::max(size.y, 1e-6f),
                 center.z / std::max(size.z, 1e-6f));
}

void unit_cube(bool solid) {
    static const float v[8][3] = {{-.5f, -.5f, -.5f}, {.5f, -.5f, -.5f}, {.5f, .5f, -.5f},
                                  {-.5f, .5f, -.5f},  {-.5f, -.5f, .5f}, {.5f, -.5f, .5f},
                                  {.5f, .5f, .5f},    {-.5f, .5f, .5f}};
    static const int faces[6][4] = {{0, 1, 2, 3}, {4, 5, 6, 7}, {0, 1, 5, 4},
                                    {2, 3, 7, 6}, {0, 3, 7, 4}, {1, 2, 6, 5}};
    static const float shade[6] = {0.8f, 0.8f, 0.6f, 1.0f, 0.7f, 0.7f};
    GLfloat c[4];
    glGetFloatv(GL_CURRENT_COLOR, c);
    for (int f = 0; f < 6; ++f) {
        if (solid) glColor4f(c[0] * shade[f], c[1] * shade[f], c[2] * shade[f], c[3]);
        glBegin(solid ? GL_QUADS : GL_LINE_LOOP);
        for (int k = 0; k < 4; ++k) glVertex3fv(v[faces[f][k]]);
        glEnd();
    }
    glColor4fv(c);
}

void draw_world(Engine& engine) {
    // Ground grid.
    glColor4f(0.35f, 0.4f, 0.35f, 1);
    glBegin(GL_LINES);
    for (int i = -100; i <= 100; i += 5) {
        glVertex3f(static_cast<float>(i), 0, -100);
        glVertex3f(static_cast<float>(i), 0, 100);
        glVertex3f(-100, 0, static_cast<float>(i));
        glVertex3f(100, 0, static_cast<float>(i));
    }
    glEnd();
    for (GameObject* o : engine.all_objects()) {
        if (!o->active_in_hierarchy()) continue;
        if (auto* r = o->get_component<MeshRenderer>();
            r && r->enabled() && !r->materials().empty() && r->materials()[0]) {
            Color c = r->materials()[0]->color;
            glColor4f(c.r, c.g, c.b, 1);
            push_pose(o->transform(), {}, {1, 1, 1});
            unit_cube(true);
            glPopMatrix();
        }
        for (auto* b : o->get_components<BoxCollider>()) {
            if (!b->enabled()) continue;
            if (b->isTrigger)
                glColor4f(0.2f, 0.9f, 0.3f, 1);
            else
                glColor4f(0.9f, 0.9f, 0.9f, 1);
            push_pose(o->transform(), b->center, b->size);
            unit_cube(false);
            glPopMatrix();
        }
    }
}

// A screen rectangle in the current colour.
void fill_rect(const Rect& r) {
    glBegin(GL_QUADS);
    glVertex2f(r.x, r.y);
    glVertex2f(r.x + r.width, r.y);
    glVertex2f(r.x + r.width, r.y + r.height);
    glVertex2f(r.x, r.y + r.height);
    glEnd();
}

void draw_widgets(Engine& engine) {
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glOrtho(0, kWidth, 0, kHeight, -1, 1);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glDisable(GL_DEPTH_TEST);
    for (GameObject* o : engine.all_objects()) {
        if (!o->active_in_hierarchy()) continue;
        auto* rt = o->get_component<RectTransform>();
        if (!rt) continue;
        const Rect& r = rt->rect;
        bool button = o->get_component<Button>() != nullptr;
        glColor4f(button ? 0.9f : 0.2f, button ? 0.6f : 0.2f, 0.1f, button ? 0.8f : 0.4f);
        fill_rect(r);
    }
    glEnable(GL_DEPTH_TEST);
}

// Drawn over the widgets, in the same screen projection.
void draw_ad_overlay(Engine& engine) {
    glDisable(GL_DEPTH_TEST);
    for (const AdOverlayBox& box : ad_overlay(engine, kWidth, kHeight)) {
        const Rect& r = box.rect;
        glColor4f(box.color.r, box.color.g, box.color.b, box.color.a);
        fill_rect(r);
    }
    glEnable(GL_DEPTH_TEST);
}

}  // namespace

bool run_window(Engine& engine, std::ostream& err) {
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        err << "no window: " << SDL_GetError() << "\n";
        return false;
    }
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_Window* window =
        SDL_CreateWindow("haulpark", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kWidth,
                         kHeight, SDL_WINDOW_OPENGL);
    if (!window) {
        err << "no window: " << SDL_GetError() << "\n";
        SDL_Quit();
        return false;
    }
    SDL_GLContext gl = SDL_GL_CreateContext(window);
    SDL_GL_SetSwapInterval(1);
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);

    Input& input = engine.service<Input>();
    Uint64 last = SDL_GetPerformanceCounter();
    bool running = true;
    while (running) {
        SDL_Event ev;
        while (SDL_PollEvent(&ev)) {
            switch (ev.type) {
                case SDL_QUIT:
                    running = false;
                    engine.checkpoint(Checkpoint::Quit);
                    break;
                case SDL_WINDOWEVENT:
                    if (ev.window.event == SDL_WINDOWEVENT_FOCUS_LOST)
                        engine.checkpoint(Checkpoint::FocusLost);
                    break;
                case SDL_KEYDOWN:
                    if (!ev.key.repeat)
                        if (auto k = key_of(ev.key.keysym.scancode)) input.press(*k);
                    break;
                case SDL_KEYUP:
                    if (auto k = key_of(ev.key.keysym.scancode)) input.release(*k);
                    break;
                case SDL_MOUSEBUTTONDOWN:
                    if (ad_overlay_press(engine,
                                         {static_cast<float>(ev.button.x),
                                          static_cast<float>(kHeight - ev.button.y)},
                                         kWidth, kHeight))
                        break;
                    input.pointer_down({static_cast<float>(ev.button.x),
                                        static_cast<float>(kHeight - ev.button.y)});
                    break;
                case SDL_MOUSEMOTION:
                    if (ev.motion.state & SDL_BUTTON_LMASK)
                        input.pointer_move({static_cast<float>(ev.motion.x),
                                            static_cast<float>(kHeight - ev.motion.y)});
                    break;
                case SDL_MOUSEBUTTONUP:
                    input.pointer_up({static_cast<float>(ev.button.x),
                                      static_cast<float>(kHeight - ev.button.y)});
                    break;
                case SDL_MOUSEWHEEL:
                    input.scroll(static_cast<float>(ev.wheel.y));
                    break;
                default:
                    break;
            }
        }
        Uint64 now = SDL_GetPerformanceCounter();
        double dt =
            static_cast<double>(now - last) / static_cast<double>(SDL_GetPerformanceFrequency());
        last = now;
        try {
            engine.frame(std::min(dt, 0.1));
        } catch (const SceneError& e) {
            // A broken scene file fails its own load; the current scene plays on.
            err << "scene load failed: " << e.what() << "\n";
        }
        if (engine.service<App>().quit_requested()) running = false;

        glViewport(0, 0, kWidth, kHeight);
        glClearColor(0.45f, 0.6f, 0.8f, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        Camera* cam = Camera::main(engine);
        if (!cam) {
            for (Camera* c : engine.find_objects_of_type<Camera>())
                if (c->enabled()) {
                    cam = c;
                    break;
                }
        }
        if (cam) {
            load_projection(cam->fieldOfView, static_cast<float>(kWidth) / kHeight,
                            cam->nearClipPlane, cam->farClipPlane);
            load_view(cam->transform());
        } else {
            load_projection(60, static_cast<float>(kWidth) / kHeight, 0.3f, 1000);
            glMatrixMode(GL_MODELVIEW);
            glLoadIdentity();
            glTranslatef(0, -5, -25);
            glRotatef(20, 1, 0, 0);
        }
        draw_world(engine);
        draw_widgets(engine);
        draw_ad_overlay(engine);
        SDL_GL_SwapWindow(window);
    }
    SDL_GL_DeleteContext(gl);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return true;
}

#endif

}  // namespace hp::frontend

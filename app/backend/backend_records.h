#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/assets/sprite.h"
#include "engine/core/fields.h"

namespace lumora {

// The records exchanged with the backend, written and read as JSON by field name in
// declaration order.

// The app's per-account record on the backend.
struct LumoraUser {
  int id = 0;
  int userId = 0;
  std::string doneSetIds;  // decimal IDs joined by ","
  void Describe(engine::Fields& f) {
    f.Field("id", id).Field("userId", userId).Field("doneSetIds", doneSetIds);
  }
};

// The account: the reply of login and registration.
struct User {
  int id = 0;
  std::string firstname;
  std::string lastname;
  std::string email;
  std::string phone;
  std::string status;  // present only in an error reply
  std::string reason;
  std::optional<LumoraUser> lumoraUser;  // set by the record lookup or creation, never read
  bool isLoggedIn = false;
  void Describe(engine::Fields& f) {
    f.Field("id", id)
        .Field("firstname", firstname)
        .Field("lastname", lastname)
        .Field("email", email)
        .Field("phone", phone)
        .Field("status", status)
        .Field("reason", reason)
        .Field("isLoggedIn", isLoggedIn);
  }
};

// Credentials of a login.
struct LoginData {
  std::string email;
  std::string password;
  void Describe(engine::Fields& f) { f.Field("email", email).Field("password", password); }
};

// The registration request.
struct RegisterData {
  std::string firstname;
  std::string email;
  std::string phone;
  std::string password;
  std::string belongs_to;
  void Describe(engine::Fields& f) {
    f.Field("firstname", firstname)
        .Field("email", email)
        .Field("phone", phone)
        .Field("password", password)
        .Field("belongs_to", belongs_to);
  }
};

// The done-list upload.
struct LumoraDoneProgress {
  std::string doneSetIds;
  void Describe(engine::Fields& f) { f.Field("doneSetIds", doneSetIds); }
};

// The password-reset request and its reply.
struct ForgotPassword {
  std::string email;
  bool sendEmail = false;
  std::string status;
  std::string reason;
  void Describe(engine::Fields& f) {
    f.Field("email", email)
        .Field("sendEmail", sendEmail)
        .Field("status", status)
        .Field("reason", reason);
  }
};

// The reply of both deletion requests; success is the response "success".
struct DeleteAccount {
  int id = 0;
  std::string response;
  void Describe(engine::Fields& f) { f.Field("id", id).Field("response", response); }
};

// One object of the video library.
struct ObjectModel {
  int id = 0;
  std::string name;
  std::string illustration;
  std::string video;
  std::string category;
  int sortOrder = 0;
  std::string pronunciation;
  engine::SpritePtr icon;  // the downloaded thumbnail; never read from JSON
  bool isFavourite = false;
  bool isDone = false;
  bool hide = false;
  bool displayed = false;
  // The fields the backend sends; the thumbnail is local only.
  void Describe(engine::Fields& f) {
    f.Field("id", id)
        .Field("name", name)
        .Field("illustration", illustration)
        .Field("video", video)
        .Field("category", category)
        .Field("sortOrder", sortOrder)
        .Field("pronunciation", pronunciation)
        .Field("isFavourite", isFavourite)
        .Field("isDone", isDone)
        .Field("hide", hide)
        .Field("displayed", displayed);
  }
};

// A category tile of the video library, supplied with the main scene.
struct CategoryModel {
  int id = 0;
  std::string name;
  std::string illustration;
  engine::SpritePtr icon;
  bool displayed = false;
  void Describe(engine::Fields& f) {
    f.Field("id", id)
        .Field("name", name)
        .Field("illustration", illustration)
        .Field("icon", icon)
        .Field("displayed", displayed);
  }
};

}  // namespace lumora

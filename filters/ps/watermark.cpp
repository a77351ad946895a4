#include "watermark.h"

#include <cstdio>

namespace norvik::ps {

namespace {

// Draws the mark only when WMFLAG is 1 (one mark in the page centre) or 2 (tiled), WMSIZE is a
// number above 0 and the text has a width; anything else draws nothing, so the neutral defaults
// (size 0) never make a page fail. Both procedures run under stopped inside gsave, with their
// own dictionary, so a bad parameter from elsewhere can neither end the job nor leave anything
// on the stacks. WMTEXT is shown with WMFONT re-encoded to ISO Latin-1.
const char kProcedures[] = R"(%%Overlay draw function is defined here
/WMDict 20 dict def
/WMReady {
  WMFLAG 1 eq WMFLAG 2 eq or
  WMSIZE type dup /integertype eq exch /realtype eq or {WMSIZE 0 gt and} {pop false} ifelse
  WMTEXT type /stringtype eq and
} bind def
/WMSetFont {
  WMFONT findfont dup length dict begin
    {1 index /FID ne {def} {pop pop} ifelse} forall
    /Encoding ISOLatin1Encoding def
    currentdict
  end
  /WMLatinFont exch definefont WMSIZE scalefont setfont
} bind def
/WMCentre {
  currentpagedevice /PageSize get aload pop 2 div exch 2 div exch translate
  WMANGLE rotate WMSetFont
} bind def
/WMEachMark {
  /WMShow exch def
  /MarkLen WMTEXT stringwidth pop def
  MarkLen 0 gt {
    clippath pathbbox /WMMaxY exch def /WMMaxX exch def /WMMinY exch def /WMMinX exch def newpath
    WMFLAG 2 eq {
      WMSIZE 1 ge {
        WMMinY WMSIZE 2 mul WMMaxY {
          /WMy exch def
          WMMinX 2 mul WMMaxX sub MarkLen 1.2 mul WMMaxX 2 mul WMMinX sub {
            WMy add WMy 1.2 mul WMShow
          } for
        } for
      } if
    } {
      WMMinX WMMaxX add MarkLen sub 2 div WMMinY WMMaxY add 2 div WMSIZE 0.25 mul sub WMShow
    } ifelse
  } if
} bind def
/DrawOverlay {
  WMReady {
    gsave WMDict begin mark {
      initgraphics WMCentre
      WMCOLOR setrgbcolor
      {moveto WMTYPE 1 eq {WMTEXT true charpath stroke} {WMTEXT show} ifelse} WMEachMark
    } stopped {$error /newerror false put} if
    cleartomark end grestore
  } if
} bind def
%%End of DrawOverlay procedure section
%%Transparent watermark function is defined here
/DrawWatermark {
  WMReady {
    gsave WMDict begin mark {
      initgraphics
      /WMBits 128 string def
      0 16 112 {WMBits exch WMINTENSITY putinterval} for
      userdict /WMPATTERN
        << /PaintType 2 /PatternType 1 /TilingType 3 /XStep 32 /YStep 32 /BBox [0 0 32 32]
           /PaintProc [/pop cvx 32 32 true [1 0 0 1 0 0] WMBits /imagemask cvx] cvx >>
        matrix makepattern put
      [/Pattern /DeviceRGB] setcolorspace WMCOLOR WMPATTERN setcolor
      WMCentre
      {moveto WMTEXT show} WMEachMark
    } stopped {$error /newerror false put} if
    cleartomark end grestore
  } if
} bind def
%%End of DrawWatermark procedure section
)";

// Appends the Latin-1 byte `c` to a PostScript string body.
void append_latin1(std::string& out, unsigned c) {
  if (c < 0x20 || c == 0x7f) return;
  if (c == '\\' || c == '(' || c == ')') {
    out += '\\';
    out += static_cast<char>(c);
  } else if (c < 0x80) {
    out += static_cast<char>(c);
  } else {
    char octal[5];
    snprintf(octal, sizeof octal, "\\%03o", c);
    out += octal;
  }
}

}  // namespace

std::string watermark_string_text(std::string_view text) {
  std::string out;
  for (size_t i = 0; i < text.size(); i++) {
    const unsigned char c = static_cast<unsigned char>(text[i]);
    size_t extra = c >= 0xF0 && c < 0xF8 ? 3 : c >= 0xE0 ? 2 : c >= 0xC2 && c < 0xE0 ? 1 : 0;
    if (c >= 0xF8) extra = 0;
    bool valid = extra > 0;
    for (size_t k = 1; valid && k <= extra; k++)
      valid = i + k < text.size() && (static_cast<unsigned char>(text[i + k]) & 0xC0) == 0x80;
    if (!valid) {
      append_latin1(out, c);  // ASCII, or a byte that is not UTF-8: taken as Latin-1
      continue;
    }
    unsigned code = c & (0x3F >> extra);
    for (size_t k = 1; k <= extra; k++) code = (code << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
    append_latin1(out, code >= 0xA0 && code <= 0xFF ? code : '?');
    i += extra;
  }
  return out;
}

std::string watermark_definitions(std::string_view custom_text) {
  return "/WMINTENSITY <55555555AAAAAAAA55555555AAAAAAAA> def\n/WMTEXT (" + watermark_string_text(custom_text) +
         ") def\n/WMFONT /Arial-BoldMT def\n/WMCOLOR {0 0 0} def\n/WMTYPE 0 def\n/WMANGLE 0 def\n/WMSIZE 0 def\n"
         "/WMTRANSPARENT false def\n/WMFLAG 1 def\n" +
         kProcedures;
}

const char kLateBoundShowpage[] =
    "true setglobal\nglobaldict begin\n/showpage {systemdict /showpage get exec} def\nend\nfalse setglobal\n";

const char kShowpageHook[] =
    "userdict/ESPshowpage {WMTRANSPARENT {DrawWatermark}{DrawOverlay}ifelse showpage} def\ntrue setglobal\n"
    "globaldict begin\n/sysshowpage {systemdict /showpage get exec} def\n/showpage{\n"
    "WMTRANSPARENT {DrawWatermark}{DrawOverlay}ifelse \nsysshowpage\n}def\nend\nfalse setglobal\n";

}  // namespace norvik::ps

// The base dictionary VPDLBASE that monochrome jobs carry in front of their prolog. The
// filter's own texts use BF/EF (a guarded feature block), SETTRANSFER and SHOWPAGE, and it
// wraps settransfer so that the monochrome adjustment outlives the pages' own transfer; the
// abbreviations l, a and @ are what the transfer block is written with. The names defined here
// never shadow an operator, since the blocks that run inside "VPDLBASE begin" use operators by
// name (lt, gt, pop, sub, mul).
#include "colour_adjustment.h"

namespace norvik::ps {

// Raw string, so the PostScript comments keep their percent signs. Adjusted builds a nine-element
// procedure; with base {1 exch sub} it is /NorvikAdjustedTransfer, pop, {1 exch sub}, exec,
// VPDLBASE, begin, the stored Adjustment, exec, end. When run, the tag name is pushed and popped
// at once, so it only marks the procedure. IsAdjusted tests exactly length 9 with the tag at index
// 0, and BaseOf takes index 2, so any change to the layout of Adjusted must move those indexes
// with it. The settransfer wrapper is defined after end, outside VPDLBASE.
const char kVpdlBaseResource[] = R"(%%BeginResource: Macro_Basic
userdict /VPDLBASE 100 dict put
VPDLBASE begin
/bd {bind def} bind def
% Abbreviations of operators
/l /load load def  /a /add load def  /@ /dup load def  /S /sub load def
/M /mul load def  /D /div load def  /X /exch load def  /P /pop load def
/R /roll load def  /I /index load def  /G /gsave load def  /GR /grestore load def
/mv /moveto load def  /rmv /rmoveto load def  /ln /lineto load def  /rln /rlineto load def
/cp /closepath load def  /F /fill load def  /St /stroke load def  /np /newpath load def
/sg /setgray load def  /sr /setrgbcolor load def  /sw /setlinewidth load def
% Lines and rectangles: x1 y1 x2 y2 Ln -, x y w h Rect - (path), RF - (fill), RS - (stroke)
/Ln {np 4 2 R mv ln St} bd
/Rect {np 4 2 R mv 1 I 0 rln 0 X rln neg 0 rln cp} bd
/RF {Rect F} bd
/RS {Rect St} bd
% Images: w h bits/sample matrix data GrayImage -, w h polarity matrix data Mask -
/GrayImage {image} bd
/Mask {imagemask} bd
% Patterns: paintproc w h Tile pattern (an uncoloured tiling pattern of w x h)
/Tile {
  3 dict begin /h X def /w X def /pp X def
  << /PaintType 2 /PatternType 1 /TilingType 3 /XStep w /YStep h
     /BBox [0 0 w h] /PaintProc pp >> matrix makepattern
  end
} bd
% Fonts: /new /old ReLatin - defines /new as /old with the ISO Latin-1 encoding (Type 1,
% Type 3 and Type 42 fonts alike); size Fs - selects the last font so defined at that size
/ReLatin {
  findfont @ length dict begin
    {1 I /FID ne {def} {P P} ifelse} forall
    /Encoding ISOLatin1Encoding def
    currentdict
  end
  X @ VPDLBASE X /LastFont X put X definefont P
} bd
/Fs {VPDLBASE /LastFont get findfont X scalefont setfont} bd
% Guarded feature blocks: BF { ... } EF runs the block under stopped; whatever an error left
% on the stack is discarded and dictionaries the block opened are closed again.
/BF {countdictstack mark} bd
/EF {
  stopped {$error /newerror false put} if
  cleartomark
  countdictstack X S @ 0 gt {{end} repeat} {P} ifelse
} bd
% The monochrome adjustment runs after a base transfer function: the one in force when the
% adjustment is installed, or the one a page installs later (settransfer is wrapped below). The
% installed procedure holds the base, the dictionary's name and the adjustment, never the
% dictionary itself, so copying it (as EPS prologs do) never meets the procedure again, and an
% installed procedure taken up as the base gives back its own base: setting it up twice
% changes nothing.
/SysSetTransfer systemdict /settransfer get def
% proc IsAdjusted bool: proc is a procedure that SETTRANSFER or settransfer installed (or a copy)
/IsAdjusted {
  @ type @ /arraytype eq X /packedarraytype eq or {
    @ length 9 eq {0 get /NorvikAdjustedTransfer eq} {P false} ifelse
  } {P false} ifelse
} bd
% proc BaseOf base
/BaseOf {@ IsAdjusted {2 get} if} bd
% base Adjusted proc: base, then the adjustment with this dictionary open
/Adjusted {
  [/NorvikAdjustedTransfer /pop l 4 -1 R /exec l /VPDLBASE cvx /begin l VPDLBASE /Adjustment get /exec l /end l] cvx
} bd
% base InstallAdjusted -
/InstallAdjusted {
  @ VPDLBASE X /BaseTransfer X put
  Adjusted @ VPDLBASE X /InstalledTransfer X put
  SysSetTransfer
} bd
% proc SETTRANSFER - installs the adjustment proc after the base transfer function.
/SETTRANSFER {
  VPDLBASE X /Adjustment X put
  currenttransfer BaseOf InstallAdjusted
} bd
% SHOWPAGE: the page goes out with the base transfer function and the adjusted one is put back
% afterwards; without SETTRANSFER it is showpage. showpage is looked up when the page ends, so
% page-end hooks installed later in the prolog still run.
/SHOWPAGE {
  VPDLBASE /InstalledTransfer known {
    VPDLBASE /BaseTransfer get SysSetTransfer
    showpage
    VPDLBASE /InstalledTransfer get SysSetTransfer
  } {showpage} ifelse
} def
end
% A transfer function set by the document becomes the base of the adjustment once one is
% installed; until then settransfer is the operator's own.
/settransfer {
  VPDLBASE /Adjustment known {VPDLBASE begin BaseOf InstallAdjusted end} {VPDLBASE /SysSetTransfer get exec} ifelse
} bind def
%%EndResource
)";

}  // namespace norvik::ps

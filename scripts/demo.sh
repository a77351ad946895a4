#!/usr/bin/env bash
# Installs what is needed, builds the driver, and prints sample documents through it on a
# private CUPS scheduler with a demo printer. The printer jobs land in build/demo-output/.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build="$root/build"
out="$build/demo-output"

bash "$root/scripts/install-deps.sh"
cmake -S "$root" -B "$build" -DBUILD_TESTING=OFF -DNORVIK_MODULE_DIR="$build/lib/norvik"
cmake --build "$build" -j2

state="$build/demo-cups"
trap 'bash "$root/scripts/cups-stop.sh" "$state" >/dev/null 2>&1 || true' EXIT
server=$(bash "$root/scripts/cups-start.sh" "$state" "norfilter_F=$build/filters/ps/norfilter" \
  "norfilter_pdf_F=$build/filters/pdf/norfilter_pdf" \
  "norfilter_ras_F=$build/filters/pcl/norfilter_pcl" | sed -n 's/^CUPS_SERVER=//p')
export CUPS_SERVER="$server"
mkdir -p "$out"

# Prints one document and waits for the job; the queue's file device receives the printer job.
print_sample() {
  local queue=$1 ppd=$2 document=$3 result=$4
  shift 4
  bash "$root/scripts/cups-add-queue.sh" "$state" "$queue" "$ppd" "$out/$queue.prn" >/dev/null
  local id
  id=$(lp -d "$queue" -t "Norvik demo: $(basename "$document")" "$@" "$document" | sed -n 's/.*request id is \([^ ]*\).*/\1/p')
  for _ in $(seq 1 120); do
    lpstat -W not-completed -o "$queue" 2>/dev/null | grep -q "^$id " || break
    sleep 0.5
  done
  if ! lpstat -W completed -o "$queue" | grep -q "^$id "; then
    echo "The job $id did not complete; the scheduler's log says:" >&2
    tail -n 30 "$state/log/error_log" >&2
    exit 1
  fi
  cp "$out/$queue.prn" "$out/$result"
  echo "  $document -> $out/$result ($(wc -c <"$out/$result") bytes)"
}

echo "Printing the sample documents through the PostScript filter (norfilter):"
ppd="$root/tests/fixtures/ppd/norvik-c400-ps.ppd"
print_sample NorvikDemo "$ppd" "$root/tests/fixtures/docs/sample-3page.ps" sample-3page.prn -o Duplex=DuplexNoTumble
print_sample NorvikDemo "$ppd" "$root/tests/fixtures/docs/sample.txt" sample-text.prn -o ColorModel=Gray

echo
echo "Printing the sample documents through the raster filter (norfilter_pcl):"
ppd="$root/tests/fixtures/ppd/norvik-c400-ras.ppd"
print_sample NorvikDemoRaster "$ppd" "$root/tests/fixtures/docs/sample-3page.ps" sample-3page-raster.prn \
  -o ColorModel=Gray -o Resolution=300dpi -o Duplex=DuplexNoTumble
print_sample NorvikDemoRaster "$ppd" "$root/tests/fixtures/docs/sample.txt" sample-text-raster.prn -o ColorModel=Mono

echo
echo "Printing a sample PDF (made by Ghostscript) through the PDF filter (norfilter_pdf):"
ps2pdf "$root/tests/fixtures/docs/sample-3page.ps" "$out/sample-3page.pdf"
ppd="$root/tests/fixtures/ppd/norvik-c400-pdf.ppd"
print_sample NorvikDemoPdf "$ppd" "$out/sample-3page.pdf" sample-pdf.prn -o Duplex=DuplexTumble -o Stpl=Front \
  -o KmManagment=MG1234

echo
echo "Each .prn file is the job as the printer receives it: the PJL job header, then the document"
echo "(PostScript from norfilter, PCL raster pages from norfilter_pcl, the PDF from norfilter_pdf)."
head -c 400 "$out/sample-3page.prn" | sed -n '1,12p' | cat -v
echo "..."
echo "The PDF job: its PJL header, the PDF bytes unchanged, the PJL end of job:"
sed -n '1,/^@PJL ENTER LANGUAGE=PDF/p' "$out/sample-pdf.prn" | cat -v
echo "...   (the PDF as CUPS's pdftopdf prepared it from sample-3page.pdf)"
tail -c 32 "$out/sample-pdf.prn" | cat -v
echo
